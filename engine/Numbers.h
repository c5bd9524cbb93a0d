#pragma once

#include <QString>

#include <optional>

// Numbers as text, read and written the same under every device locale.

/// A finite decimal number; spaces around it are allowed.
std::optional<double> parseNumber(const QString& text);
std::optional<int> parseInt(const QString& text);

/// The shortest decimal text of the single-precision value: 17.5, not 17.50.
QString floatText(double value);
/// Exactly that many decimals, halves away from zero: 12.5 gives "12.50".
QString fixedText(double value, int decimals = 2);
/// The short form of an amount: "950.5" stays as it is, 2000 gives "2.0k", 12000 "12k", 12345 "12.3k".
QString FormatNumber(const QString& amount);

/// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int roundToEven(double value);
