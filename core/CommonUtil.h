#pragma once

#include <QString>

/// Diagnostic lines, toasts, the wallet text and the legal pages.
namespace CommonUtil {

void CheckLog(const QString& text);
void LogError(const QString& text);
void ValueLog(const QString& text);

/// Shows the message for three seconds.
void ShowToast(const QString& message);
void ShowToastDebug(const QString& message);

/// The given wallet, or else the stored one, with two decimals; "0.00" when it is no number.
QString GetFormattedWallet(const QString& wallet = {});

void OpenTandC();
void OpenPrivacyPolicy();

} // namespace CommonUtil
