/*
 * Converts between text and numbers: unreadable text gives an empty optional, and values too large
 * for a narrower type are clamped before the cast, which would otherwise be undefined.
 */
#include "engine/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

std::optional<double> parseNumber(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Qt also reads "inf" and "nan" as numbers; they are turned away here.
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<int> parseInt(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

QString floatText(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    // Adding zero turns -0 into 0.
    const float single = static_cast<float>(std::clamp(value, -largest, largest)) + 0.0F;
    // Room enough without an exponent: the largest float has 39 digits. The shortest text that
    // reads back as the same float is written, so 0.1 gives "0.1".
    std::array<char, 64> text{};
    const auto result = std::to_chars(text.begin(), text.end(), single, std::chars_format::fixed);
    return QString::fromLatin1(text.data(), result.ptr - text.data());
}

QString fixedText(double value, int decimals) {
    const double scale = std::pow(10, decimals);
    // 1.005 is held as 1.00499…; the nudge rounds what was written, not what is held.
    const double rounded = std::round(value * scale * (1 + 1e-15)) / scale + 0.0;
    return QString::number(rounded, 'f', decimals);
}

QString FormatNumber(const QString& amount) {
    const double value = parseNumber(amount).value_or(0);
    // Small, negative and unreadable amounts come back exactly as they were written.
    if (value < 1000)
        return amount;
    QString thousands = fixedText(value / 1000, 1);
    // 1000 becomes "1.0k" and 1500 "1.5k", but 10000 becomes "10k".
    if (value >= 10000 && thousands.endsWith(".0"))
        thousands.chop(2);
    return thousands + 'k';
}

int roundToEven(double value) {
    constexpr double largest = std::numeric_limits<int>::max();
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return std::isnan(value) ? 0 : static_cast<int>(std::nearbyint(std::clamp(value, -largest, largest)));
}
