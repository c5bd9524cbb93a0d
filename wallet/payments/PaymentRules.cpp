/*
 * Turns plan prices, the dollar rate and purchase statuses into display text, and filters the
 * addresses that may leave the app. The functions share no state; text that does not parse as a
 * number gives an empty optional, so callers must test before use.
 */
#include "wallet/payments/PaymentRules.h"

#include "engine/Numbers.h"

#include <QUrl>

namespace PaymentRules {

std::optional<QString> bonusPercent(const QString& coin, const QString& price) {
    const auto coins = parseInt(coin), paid = parseInt(price);
    if (!coins || !paid || coin == price || *paid <= 0)
        return std::nullopt;
    // Worked in double and kept in single precision, a third reads 33.33333 and not 33.33334.
    const auto percent = float(double(*coins - *paid) / *paid * 100.0);
    // Seven significant digits without trailing zeros: 110 coins for 100 give "10%", 400 for 300
    // give "33.33333%".
    return QString::number(percent, 'g', 7) + '%';
}

std::optional<QString> dollars(int amount, const QString& rate) {
    const auto perDollar = parseNumber(rate);
    if (!perDollar || *perDollar <= 0)
        return std::nullopt;
    const QString text = fixedText(amount / *perDollar, 2);
    // One digit before the point is padded to two: 415 at a rate of 83 is "5.00" and becomes
    // "05.00".
    return text.indexOf('.') < 2 ? '0' + text : text;
}

bool acceptableIntent(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "upi" || (scheme == "https" && !url.host().isEmpty()));
}

QString purchaseState(const QString& status) {
    return status == "0" ? "Pending" : status == "1" ? "Success" : "Rejected";
}

} // namespace PaymentRules
