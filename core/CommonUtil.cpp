/*
 * Small helpers over the log, toasts and device; the log functions differ in their level and in
 * the prefix that marks their lines.
 */
#include "core/CommonUtil.h"

#include "core/Configuration.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Toasts.h"
#include "engine/platform/Device.h"

namespace CommonUtil {

void CheckLog(const QString& text) {
    Log::info("RES_Check " + text);
}

void LogError(const QString& text) {
    Log::error("RES_Error " + text);
}

void ValueLog(const QString& text) {
    Log::info("RES_Value " + text);
}

void ShowToast(const QString& message) {
    Toasts::Instance->show(message, 3s);
}

void ShowToastDebug(const QString& message) {
    ShowToast(message);
}

// An empty argument falls back to the stored wallet, and text that does not parse counts as 0:
// "abc" gives "0.00".
QString GetFormattedWallet(const QString& wallet) {
    return fixedText(parseNumber(wallet.isEmpty() ? Configuration::GetWallet() : wallet).value_or(0));
}

void OpenTandC() {
    Device::Instance->openUrl(Configuration::TermsAndCondititon);
}

void OpenPrivacyPolicy() {
    Device::Instance->openUrl(Configuration::PrivacyAndpolicy);
}

} // namespace CommonUtil
