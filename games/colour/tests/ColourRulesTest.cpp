/*
 * Pins the lookup rules for drawn numbers and for bet codes, each as a table of expected results
 * followed by edge cases. Only 0 to 9 can be drawn, while codes from 10 up are bets on a colour or
 * a size, so the two groups of lookups may answer differently for the same text.
 */
#include "games/colour/ColourRules.h"

#include <gtest/gtest.h>

namespace {

TEST(ColourRules, NumbersHaveTheColoursOfTheHistoriesAndZeroAndFiveAreHalfViolet) {
    const QList<std::tuple<QString, QStringList, QString, QString>> cases = {
        {"0", {"red", "violet"}, "Red", "Small"},
        {"1", {"green"}, "Green", "Small"},
        {"4", {"red"}, "Red", "Small"},
        {"5", {"green", "violet"}, "Green", "Big"},
        {"8", {"red"}, "Red", "Big"},
        {"9", {"green"}, "Green", "Big"},
    };
    for (const auto& [number, colours, name, size] : cases) {
        SCOPED_TRACE(number.toStdString());
        EXPECT_EQ(ColourRules::colours(number), colours);
        EXPECT_EQ(ColourRules::colourName(number), name);
        EXPECT_EQ(ColourRules::size(number), size);
    }
    // "07" is refused although it would parse as 7, and "10" although it is a valid bet code: only
    // the ten single digits count.
    for (const QString wrong : {"", "10", "-1", "x", "07"})
        EXPECT_EQ(ColourRules::number(wrong), -1) << wrong.toStdString();
    // 12 names the bet on red, but it is no drawn number and so has no colours here.
    EXPECT_TRUE(ColourRules::colours("12").isEmpty());
}

TEST(ColourRules, BetsAreNamedSizedAndTitledByTheirCodes) {
    const QList<std::tuple<QString, QString, QString, QString>> cases = {
        {"3", "3", "SMALL", "Join 3"},          {"7", "7", "BIG", "Join 7"},
        {"10", "Green", "BIG", "Join Green"},   {"11", "Violet", "BIG", "Join Violet"},
        {"12", "Red", "BIG", "Join Red"},       {"15", "Big", "BIG", "Join Big"},
        {"16", "Small", "Small", "Join Small"},
    };
    for (const auto& [code, name, size, title] : cases) {
        SCOPED_TRACE(code.toStdString());
        EXPECT_EQ(ColourRules::betName(code), name);
        EXPECT_EQ(ColourRules::betSize(code), size);
        EXPECT_EQ(ColourRules::joinTitle(code), title);
    }
    EXPECT_EQ(ColourRules::betColours("10"), QStringList{"green"});
    EXPECT_EQ(ColourRules::betColours("11"), QStringList{"violet"});
    EXPECT_EQ(ColourRules::betColours("0"), (QStringList{"red", "violet"}));
    // A bet on a size ties to no colour, so its list is empty.
    EXPECT_TRUE(ColourRules::betColours("15").isEmpty());
    // A code without a bet gives an empty title, not a bare "Join".
    EXPECT_EQ(ColourRules::joinTitle("13"), "");
}

} // namespace
