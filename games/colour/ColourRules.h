#pragma once

#include <QString>
#include <QStringList>

/// What colour prediction reads into a drawn number and a bet code. Plain rules, shared by both tables
/// and their histories: a number from 1 to 9 that is odd is green, an even one red, and 0 and 5 are also
/// violet. Bet codes are "0" to "9", "10" Green, "11" Violet, "12" Red, "15" Big and "16" Small.
namespace ColourRules {

/// The drawn number 0 to 9, or -1 for anything else.
int number(const QString& text);
/// The colours of a number, as "green", "red" and "violet"; none for a text that is no number.
QStringList colours(const QString& number);
/// "Green" or "Red": the main colour of a number, as the result pop-up names it.
QString colourName(const QString& number);
/// "Small" below 5, else "Big".
QString size(const QString& number);
/// The bet's name: "Green", "Violet", "Red", "Big", "Small", or the number itself.
QString betName(const QString& code);
/// The colours of a bet's dot in My History: a number's, or the colour bet's own; none for Big and Small.
QStringList betColours(const QString& code);
/// The size column of My History: "SMALL" for a number below 5, "Small" for a Small bet, else "BIG".
QString betSize(const QString& code);
/// The pop-up's title for a bet code, such as "Join 7" or "Join Green"; "" for a code that is no bet.
QString joinTitle(const QString& code);

} // namespace ColourRules
