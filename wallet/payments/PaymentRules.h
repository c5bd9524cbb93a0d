#pragma once

#include <QString>

#include <optional>

// The sums and checks of the add cash page, apart from its screen.
namespace PaymentRules {

/// The bonus badge of a plan: "(coin − price) / price × 100" and "%", or nothing when there is no bonus
/// or the price is not above 0.
std::optional<QString> bonusPercent(const QString& coin, const QString& price);
/// The dollars to pay for an amount in rupees at the stored rate, as "00.00"; nothing when the rate is 0
/// or not a number.
std::optional<QString> dollars(int amount, const QString& rate);
/// Whether a payment address may go to another app: a "upi" address for a payment app, or an https page.
/// Any other scheme could call, text, open another app or read this phone's content.
bool acceptableIntent(const QString& address);
/// "Pending", "Success" or "Rejected", for a purchase's status.
QString purchaseState(const QString& status);

} // namespace PaymentRules
