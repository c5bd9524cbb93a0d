/*
 * Checks the slot's pay rules without a running game: how a short pay table grows into full rows
 * with wild variants, which row a line keeps, and how scatters and jackpots are counted. Most
 * cases build a small table and a 15-cell window by hand. The last one fits the shipped machine
 * and runs its own table and lines through WinController, so a change to that data can fail here
 * too.
 */
#include "games/slot/PayTable.h"

#include "games/slot/SlotController.h"
#include "games/slot/SlotTable.h"
#include "tests/support/Testing.h"

namespace {

using testing::ElementsAre;

// Each value is the icon's position in the list below, so the two must keep the same order.
enum { S = 0, A = 1, B = 2, C = 3, W = 4 };
const QList<SlotIcon> icons{{"Star", "", false}, {"A"}, {"B"}, {"C"}, {"Wild", "", false}};

// The cells run row by row from the top, five to a row: cell 7 is the middle row of the third
// reel.
SymbolWindow windowOf(QList<int> cells) {
    return {.cells = std::move(cells)};
}

TEST(SlotPayTable, WildVariantsSkipTheFirstReelUnlessAskedAndNeverRepeat) {
    // Three cells for five reels: the expected rows show the rest filled with -1, which matches
    // anything.
    const QList<PayLine> table{{.line = {A, A, A}, .pay = 3}};
    const auto full = buildFullPayTable(table, 5, true, W, false, icons);
    QList<QList<int>> lines;
    for (const PayLine& row : full)
        lines += row.line;
    EXPECT_THAT(lines, ElementsAre(QList<int>{A, A, A, -1, -1}, QList<int>{A, W, A, -1, -1},
                                   QList<int>{A, A, W, -1, -1}, QList<int>{A, W, W, -1, -1}));

    // With the first reel too, every subset but the whole row turns wild.
    EXPECT_EQ(buildFullPayTable(table, 5, true, W, true, icons).size(), 1 + 6);
    // A row of stars gets no wild variants, even with the first reel allowed: Star carries false
    // as its third value.
    EXPECT_EQ(buildFullPayTable({{.line = {S, S, S}}}, 5, true, W, true, icons).size(), 1);
    EXPECT_EQ(buildFullPayTable(table, 5, false, W, false, icons).size(), 1);
}

TEST(SlotPayTable, ALineKeepsTheRowThatPaysMoreOrGivesMoreFreeSpins) {
    // The top row reads A A A B C, so both rows of the table below match it. The second wins with
    // 10 coins against 50 because it gives three free spins.
    const auto window = windowOf({A, A, A, B, C, B, B, B, B, B, C, C, C, C, C});
    const QList<int> top{0, 0, 0, 0, 0};
    EXPECT_EQ(FindWin({{.line = {-1, -1, -1, -1, -1}, .pay = 1}}, top, window)->symbols.size(), 0);
    const QList<PayLine> table{{.line = {A, A, A, -1, -1}, .pay = 50},
                               {.line = {A, A, -1, -1, -1}, .pay = 10, .freeSpins = 3}};
    const auto win = FindWin(table, top, window);
    ASSERT_TRUE(win);
    EXPECT_EQ(win->row, 1);
    EXPECT_THAT(win->symbols, ElementsAre(0, 1));
    EXPECT_FALSE(FindWin(table, {2, 2, 2, 2, 2}, window));
}

TEST(SlotPayTable, ScatterNeedsItsExactCountAndJackpotsTheirThresholds) {
    WinController search;
    search.useScatter = true;
    search.scatterPayTable = {{.scattersCount = 3, .pay = 7}, {.scattersCount = 5, .pay = 9}};
    search.lines = {{.number = 1, .rows = {1, 1, 1, 1, 1}, .selected = false}};
    search.payTable = {{.line = {-1, -1, -1, -1, -1}, .pay = 1}};

    // Stars lie in cells 0, 2 and 4, which meets the row for three.
    search.SearchWinSymbols(windowOf({S, A, S, A, S, A, A, A, A, A, B, B, B, B, B}));
    ASSERT_TRUE(search.HasScatterWin());
    EXPECT_EQ(search.GetWinCoins(), 7);
    EXPECT_EQ(search.GetWinLinesCount(), 0); // the line is not played

    // Four stars match neither the row for three nor the one for five. The same search object is
    // used again, so this also proves that the earlier win is cleared.
    search.SearchWinSymbols(windowOf({S, A, S, A, S, S, A, A, A, A, B, B, B, B, B}));
    EXPECT_FALSE(search.HasScatterWin());
    EXPECT_TRUE(search.scatterWinSymbols.isEmpty());

    search.jackpots = {.useMiniJackPot = true, .useMaxiJackPot = true, .useMegaJackPot = true};
    bool line = false, scatter = false;
    JackPotType jackPot{};
    const QList<std::pair<int, JackPotType>> cases{
        {6, JackPotType::None}, {7, JackPotType::Mini}, {9, JackPotType::Maxi}, {10, JackPotType::Mega}};
    for (const auto& [count, expected] : cases) {
        QList<int> cells;
        // The first `count` cells are A and the rest cycle through B, C and W. With a count of 6
        // the other nine cells hold three wilds; the expected None shows that they do not add to
        // A, as 6 + 3 would reach Maxi.
        for (int cell = 0; cell < 15; ++cell)
            cells += cell < count ? A : QList<int>{B, C, W}[cell % 3];
        search.HasAnyWinn(windowOf(cells), line, scatter, jackPot);
        EXPECT_EQ(jackPot, expected) << count;
    }
}

TEST(SlotPayTable, TheShippedTableAgreesWithTheServersLines) {
    SlotController machine;
    fitShippedMachine(machine);
    WinController search;
    search.payTable = buildFullPayTable(machine.payTable, 5, true, W, false, machine.slotIcons);
    for (const QList<int>& rows : machine.payLines)
        search.lines += WinController::Line{.rows = rows};
    // Rows from the top: the middle line wins four bells, the top three cherries, line 4 cherry-wild-cherry.
    search.SearchWinSymbols(windowOf({A, A, A, B, C, B, W, B, B, C, C, C, A, A, A}));
    // A losing line adds 0, so the list keeps one entry for each line, in the order of payLines.
    QList<int> pays;
    for (const auto& line : search.lines)
        pays += line.win ? line.win->pay : 0;
    EXPECT_THAT(pays, ElementsAre(4, 1, 0, 1, 0, 0, 0, 0, 0, 0));
}

} // namespace
