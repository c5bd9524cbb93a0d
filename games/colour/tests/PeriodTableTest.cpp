/*
 * Checks the stake arithmetic and clock text of the period table, then the rows that the colour
 * histories build from bets and rounds. The stake steps share one table and run in order, so each
 * expected amount depends on the unit and multiplier left by the steps before it.
 */
#include "games/colour/period/CPV_Socket_Manager.h"

#include <gtest/gtest.h>

namespace {

TEST(PeriodTable, TheContractIsTheUnitTimesAMultiplierThatStaysInRange) {
    CPV_Socket_Manager table;
    EXPECT_EQ(table.betamount(), 0);
    table.selectamount(2);
    EXPECT_EQ(table.betamount(), 100);
    table.plus();
    EXPECT_EQ(table.betamount(), 200);
    // Each refused text leaves the multiplier at 2, so the contract stays at 200. "30000000" is a
    // whole number that fits 32 bits, but times the unit of 100 it makes 3,000,000,000, above the
    // limit of 2,147,483,647.
    for (const QString wrong : {"-3", "x", "2.5", "99999999999", "30000000"}) {
        table.OnChangeText(wrong);
        EXPECT_EQ(table.betamount(), 200) << wrong.toStdString();
    }
    table.OnChangeText("7");
    EXPECT_EQ(table.betamount(), 700);
    EXPECT_EQ(table.read_betamountpaneltext(), "Total contract money is: 700");
    // Zero is an accepted multiplier and also the floor: minus leaves it at 0.
    table.OnChangeText("0");
    table.minus();
    EXPECT_EQ(table.betamount(), 0);
    // A new unit keeps the multiplier, here still 0, so the unit of 1000 counts only once plus has
    // made it 1.
    table.selectamount(3);
    EXPECT_EQ(table.read_multiplierText(), "0");
    table.plus();
    EXPECT_EQ(table.betamount(), 1000);
}

TEST(PeriodTable, TheClockShowsMinutesAndSeconds) {
    EXPECT_EQ(CPV_Socket_Manager::clockText(300), "05:00");
    EXPECT_EQ(CPV_Socket_Manager::clockText(59), "00:59");
    EXPECT_EQ(CPV_Socket_Manager::clockText(75), "01:15");
    // A countdown past its end shows zero, not a negative time.
    EXPECT_EQ(CPV_Socket_Manager::clockText(-4), "00:00");
}

TEST(ColourHistories, RowsShowTheBetsAndRoundsAsThePlayerKnowsThem) {
    historyGameDataList bets;
    for (int index = 0; index < 13; ++index)
        bets.game_data += historyGameData{
            .id = QString::number(index), .bet = "10", .amount = "20.00", .winning_amount = "0.00"};
    // The one winning bet among losers: a win shows the amount won with a plus, a loss shows the
    // stake with a minus.
    bets.game_data[0] = {
        .id = "a", .color_prediction_id = "41", .bet = "3", .amount = "10.00", .winning_amount = "90.00"};
    const auto mine = ColourHistories::myRows(bets);
    // An assertion that stops the test, because the lines below index into the rows.
    ASSERT_EQ(mine.size(), ColourHistories::shownRows);
    EXPECT_EQ(mine[0].period, "41");
    EXPECT_EQ(mine[0].name, "3");
    EXPECT_EQ(mine[0].colours, QStringList{"green"});
    EXPECT_EQ(mine[0].size, "SMALL");
    EXPECT_EQ(mine[0].result, "SUCCESS");
    EXPECT_EQ(mine[0].amount, "+90.00");
    EXPECT_EQ(mine[1].name, "Green");
    EXPECT_EQ(mine[1].size, "BIG");
    EXPECT_EQ(mine[1].result, "FAILED");
    EXPECT_EQ(mine[1].amount, "-20.00");

    CPGameHistoryWinningData rounds;
    // Six rounds, so that five beads remain once "x" is passed over: 0, 5, 8, 3 and 7.
    for (const QString number : {"0", "5", "8", "3", "x", "7"})
        rounds.last_winning += CPGameHistoryWinningEntry{.id = "r" + number, .winning = number};
    const auto game = ColourHistories::gameRows(rounds);
    EXPECT_EQ(game[0].colours, (QStringList{"red", "violet"}));
    EXPECT_EQ(game[1].colours, (QStringList{"green", "violet"}));
    EXPECT_EQ(game[1].size, "BIG");
    EXPECT_EQ(game[0].size, "SMALL");
    const auto five = ColourHistories::fiveRows(rounds);
    ASSERT_EQ(five.size(), 5);
    EXPECT_EQ(five[0].kind, "red-violet");
    EXPECT_EQ(five[1].kind, "green-violet");
    EXPECT_EQ(five[2].kind, "red");
    EXPECT_EQ(five[3].kind, "green");
    EXPECT_EQ(five[4].number, "7"); // "x" is no drawn number and has no bead.

    // The round drew 4, which is red, and the bet was on 11, violet. The colour row must follow
    // the bet and not the number drawn.
    const auto details = ColourHistories::detailRows(
        {.id = "9", .winning = "4", .bet = "11", .amount = "10.00", .winning_amount = "0.00"}, "41");
    EXPECT_EQ(details[0].value, "9");
    EXPECT_EQ(details[1].value, "41");
    EXPECT_EQ(details[6].value, "Failed");
    EXPECT_EQ(details[7].value, "-0.0");
    EXPECT_EQ(details[9].value, "violet");
}

} // namespace
