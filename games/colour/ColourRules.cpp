/*
 * Turns a drawn number or bet code, both held as text, into the colours, sizes and names to show.
 * Colours and join titles depend on number() to reject other text, while the two size functions
 * parse for themselves and fall back to a default.
 */
#include "games/colour/ColourRules.h"

#include "engine/Numbers.h"

namespace ColourRules {

int number(const QString& text) {
    const auto value = parseInt(text);
    // The length check refuses a longer spelling such as "07", even if it parses to a value in
    // range.
    return value && *value >= 0 && *value <= 9 && text.trimmed().size() == 1 ? *value : -1;
}

QStringList colours(const QString& text) {
    const int drawn = number(text);
    if (drawn == 0)
        return {"red", "violet"};
    if (drawn == 5)
        return {"green", "violet"};
    // This must come before the parity test: -1 % 2 is -1, which counts as true and would give
    // green.
    if (drawn < 0)
        return {};
    return {drawn % 2 ? "green" : "red"};
}

QString colourName(const QString& text) {
    // Violet is listed second, so the first entry is the main colour: 5 gives Green and 0 gives
    // Red.
    return colours(text).value(0) == "green" ? "Green" : "Red";
}

QString size(const QString& text) {
    return parseInt(text).value_or(0) < 5 ? "Small" : "Big";
}

QString betName(const QString& code) {
    if (code == "10")
        return "Green";
    if (code == "11")
        return "Violet";
    if (code == "12")
        return "Red";
    if (code == "15")
        return "Big";
    if (code == "16")
        return "Small";
    return code;
}

QStringList betColours(const QString& code) {
    if (code == "10")
        return {"green"};
    if (code == "11")
        return {"violet"};
    if (code == "12")
        return {"red"};
    return colours(code);
}

QString betSize(const QString& code) {
    const int value = parseInt(code).value_or(5);
    if (value < 5)
        return "SMALL";
    return value == 16 ? "Small" : "BIG";
}

QString joinTitle(const QString& code) {
    if (number(code) >= 0 || QStringList{"10", "11", "12", "15", "16"}.contains(code))
        return "Join " + betName(code);
    return {};
}

} // namespace ColourRules
