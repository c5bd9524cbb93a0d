/*
 * Drives a whole machine, controls included, on a manual clock, so that seconds of spinning pass
 * without real waiting. The tests write symbols into the reels' strips, spin, advance the clock
 * and read what the reels, lines, board and counters show. Many expected figures come from the
 * shipped table, so a change to its strips, pay lines or pays can break them. The fixture starts
 * with 12 coins, ten selected lines and a line bet of 20.
 */
#include "games/slot/SlotController.h"
#include "games/slot/SlotControls.h"
#include "games/slot/SlotTable.h"
#include "uikit/tests/KitFixture.h"

namespace {

struct Machine : KitFixture {
    Machine() {
        // The wallet has to be there before machine.Start(), which takes the starting coins from
        // it: 12.5 becomes 12.
        logIn("12.5");
        fitShippedMachine(machine);
        controls.connectTo(&machine, &machine.player);
        machine.Start();
        controls.Start();
        controls.SetSelectedLinesCount(10, false);
    }

    void spinToRest() {
        controls.Spin_Click();
        // The frame limit keeps a machine that never rests from hanging the run; the expectations
        // after the call then have to catch it.
        for (int frame = 0; frame < 2000 && machine.slotsRunned; ++frame)
            clock.advance(ManualClock::frame);
    }

    SlotController machine;
    SlotControls controls;
};

TEST_F(Machine, ReelsTurnWholeOrdersForTheirTimeAndRestOnTheWrittenWindow) {
    SlotGroupBehavior& reel = *machine.slotGroupsBeh[0];
    // The strip is read upwards: place 0 lands in the bottom row and place 2 in the top one, so 3,
    // 2, 4 shows as 4, 2, 3 from the top.
    reel.symbOrder[0] = 3;
    reel.symbOrder[1] = 2;
    reel.symbOrder[2] = 4;
    const Seconds start = clock.now();
    controls.Spin_Click();
    while (reel.turning)
        clock.advance(ManualClock::frame);
    // 4.8 to 5.2 s of main turn, and a fifth of a second on either side.
    EXPECT_GT(clock.now() - start, 4.9s);
    // Turn and both ends make 5.2 to 5.6 s on this reel, which has no start delay or added time;
    // the bounds leave some room.
    EXPECT_LT(clock.now() - start, 5.8s);
    EXPECT_EQ(reel.shownAt(0), 4);
    EXPECT_EQ(reel.shownAt(1), 2);
    EXPECT_EQ(reel.shownAt(2), 3);
    controls.Spin_Click(); // ignored while the others still turn
    EXPECT_FALSE(reel.turning);
}

TEST_F(Machine, AReelWaitsForALateWindowAndOnlyThenStopsOnIt) {
    machine.expectWindow();
    controls.Spin_Click();
    // Longer than an ordinary spin of about six seconds, so a reel that still turns is waiting for
    // the window.
    clock.advance(8s);
    EXPECT_TRUE(machine.slotsRunned);
    EXPECT_TRUE(machine.slotGroupsBeh[2]->turning);
    for (SlotGroupBehavior* reel : machine.slotGroupsBeh)
        reel->symbOrder[1] = 0;
    machine.windowArrived();
    clock.advance(4s);
    for (const SlotGroupBehavior* reel : machine.slotGroupsBeh) {
        EXPECT_FALSE(reel->turning);
        EXPECT_EQ(reel->shownAt(1), 0);
    }
}

TEST_F(Machine, AWinningLineFlashesWhileItsTilesPlayTheirOwnAnimations) {
    const QList<int> middle{1, 4, 1, 2, 3}; // cherry, wild, cherry, bell, diamond
    for (int reel = 0; reel < 5; ++reel)
        machine.slotGroupsBeh[reel]->symbOrder[1] = middle[reel];
    spinToRest();
    using Kind = WinSymbolBehavior::Kind;
    // Cells run row by row, five to a row, so 5 to 9 are the middle row. The bell and the diamond
    // lie outside the winning run and stay at 0.
    const QList<int> kinds = machine.winBoard.kinds.value().mid(5, 5);
    EXPECT_EQ(kinds, (QList<int>{int(Kind::WinSpriteScaleBehavior), int(Kind::WinSpriteBlinkBehavior),
                                 int(Kind::WinSpriteScaleBehavior), 0, 0}));
    EXPECT_TRUE(machine.linesController.lines[0].shown);
    EXPECT_TRUE(machine.linesController.lines[0].flashing);
    // Cherry, wild, cherry on lines 1 and 5 and diamond, wild, diamond on line 4, at a line bet of 20.
    EXPECT_EQ(machine.player.WinCoins, (1 + 3 + 1) * 20);
    // The win is already in the coins while WinCoins still shows it, and the stake of 200 was not
    // taken from them.
    EXPECT_EQ(machine.player.Coins, 12 + 100);

    // The next spin clears the show.
    controls.Spin_Click();
    EXPECT_FALSE(machine.linesController.lines[0].shown);
    EXPECT_FALSE(machine.winBoard.kinds.value().contains(int(Kind::WinSpriteScaleBehavior)));
}

TEST_F(Machine, ThePlayersCoinsStayInTheMachineAndTheirLabelCountsRisesOnly) {
    EXPECT_EQ(machine.player.Coins, 12);
    EXPECT_EQ(machine.balance.text, "12");
    machine.player.AddCoins(2000);
    EXPECT_EQ(preferences.text("wallet"), "12.5");
    // One second into the count the label must be between the two figures, showing neither the old
    // nor the new one.
    clock.advance(1s);
    EXPECT_NE(machine.balance.text, "12");
    EXPECT_NE(machine.balance.text, "2,012");
    clock.advance(2.1s); // a count takes three seconds at most
    EXPECT_EQ(machine.balance.text, "2,012");
    machine.player.SetCoinsCount(7);
    // No clock step comes before this check, because a fall shows at once.
    EXPECT_EQ(machine.balance.text, "7");
}

TEST_F(Machine, TheLineBetHasAFloorAndTheCountsTheirBounds) {
    controls.SetLineBet(5);
    controls.LineBetMinus_Click();
    EXPECT_EQ(controls.LineBet, 5);
    controls.SetLineBet(-20);
    EXPECT_EQ(controls.LineBet, 5);
    // One line and a line bet of 5 leave MaxBet_Click both figures to raise, to 10 lines and 20 a
    // line.
    controls.SetSelectedLinesCount(1, false);
    controls.MaxBet_Click();
    EXPECT_EQ(controls.SelectedLinesCount, 10);
    EXPECT_EQ(controls.LineBet, 20);
    controls.SetAutoSpinsCount(0);
    EXPECT_EQ(controls.AutoSpinCount, 1);
    controls.SetMiniJackPotCount(3);
    EXPECT_EQ(controls.MiniJackPot, 10);
}

TEST_F(Machine, HoldsReleaseTheFirstHeldReelAndRaiseTheMultiplier) {
    controls.hold.active = true;
    controls.hold.press(0, true);
    controls.hold.press(3, true);
    // Two held reels multiply the stake by 4: 20 a line on 10 lines gives 800 instead of 200.
    EXPECT_EQ(controls.TotalBet(), 20 * 10 * 4);
    // A third hold pushes out reel 0, the first held, so two stay held.
    controls.hold.press(4, true);
    EXPECT_EQ(controls.hold.holdReels.value(), (QList<bool>{false, false, false, true, true}));
    // Written into a held reel's strip, where it must not come into view.
    machine.slotGroupsBeh[3]->symbOrder[1] = 2;
    spinToRest();
    EXPECT_NE(machine.slotGroupsBeh[3]->shownAt(1), 2); // a held reel keeps what it showed
}

TEST_F(Machine, FreeSpinsAreUsedOneBySpin) {
    controls.SetFreeSpins(2);
    machine.playFreeSpins = true;
    spinToRest();
    // The machine can be at rest between two free spins, so the loop also goes on while some are
    // left.
    for (int frame = 0; frame < 4000 && (machine.slotsRunned || controls.FreeSpins > 0); ++frame)
        clock.advance(ManualClock::frame);
    EXPECT_EQ(controls.FreeSpins, 0);
    EXPECT_GE(machine.spinCount, 2U);
}

TEST_F(Machine, AutoSpinsEndAfterTheirCount) {
    controls.SetAutoSpinsCount(3);
    controls.AutoSpin_Click();
    EXPECT_EQ(controls.spinButtonText, "AUTO");
    for (int frame = 0; frame < 10000 && controls.Auto; ++frame)
        clock.advance(ManualClock::frame);
    EXPECT_FALSE(controls.Auto);
    EXPECT_EQ(machine.spinCount, 3U);
    EXPECT_EQ(controls.spinButtonText, "Hold for AutoSpin");
}

TEST_F(Machine, SortingCountersRunUpToTheirLimitsAndWrapToNought) {
    const auto run = [](const std::function<int()>& next) {
        // The counters are statics shared by the whole process, and earlier tests leave them
        // anywhere. Running on to 0 first makes the sequence start at 1.
        while (next() != 0) {
        }
        QList<int> values;
        for (int use = 0; use < 3; ++use)
            values += next();
        int last = values.last();
        // Collects up to and including the 0, which gives 10 + 1 values for the lines and 100 + 1
        // for the wins.
        while (last != 0)
            values += last = next();
        return values;
    };
    const QList<int> lines = run(&LinesController::GetNextAddSortingOrder);
    EXPECT_EQ(lines.size(), 11);
    EXPECT_EQ(lines.mid(9), (QList<int>{10, 0}));
    const QList<int> wins = run(&WinSymbolBehavior::GetNextAddSortingOrder);
    EXPECT_EQ(wins.size(), 101);
    EXPECT_EQ(wins.mid(99), (QList<int>{100, 0}));
}

TEST_F(Machine, ANewlySelectedLineBurnsBrieflyAndADottedOneLightsThreeDotsAFrame) {
    LinesController& lines = machine.linesController;
    controls.SetSelectedLinesCount(1, false);
    controls.LinesPlus_Click();
    // Just past the burn delay of 0.1 s. The burn then takes 1.05 s, so it is over after the next
    // 1.2 s.
    clock.advance(0.12s);
    EXPECT_TRUE(lines.lines[1].shown);
    clock.advance(1.2s);
    EXPECT_FALSE(lines.lines[1].shown);

    lines.renderer = "dot";
    lines.dotCount = 9;
    lines.LineButton(3);
    EXPECT_EQ(controls.SelectedLinesCount, 3);
    clock.advance(0.1s);
    QList<int> lit;
    // The step with no dots lit has passed by the first sample. The repeated 9 is the pause.
    for (int frame = 0; frame < 4; ++frame, clock.advance(ManualClock::frame))
        lit += lines.lines[2].dotsLit;
    EXPECT_EQ(lit, (QList<int>{3, 6, 9, 9})); // then it rests 1.5 s, lit to the end
    // Covers what is left of the first pause, four frames of going out and the second pause of 1.5
    // s.
    clock.advance(3.5s);
    EXPECT_FALSE(lines.lines[2].shown);

    // Deselecting a line ends its burn.
    lines.LineButton(4);
    // Past the burn delay, so the second press meets a burn in progress.
    clock.advance(0.2s);
    lines.LineButton(4);
    EXPECT_EQ(controls.SelectedLinesCount, 3);
    clock.advance(0.1s);
    EXPECT_FALSE(lines.lines[3].shown);
}

} // namespace
