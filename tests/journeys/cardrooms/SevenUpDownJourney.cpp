/*
 * Plays a won and a lost round of Seven Up Down with rigged dice, and checks that the room sends
 * no socket events of its own. SetUp enters with 1000 and waits for an open round.
 */
#include "tests/driver/Journey.h"

namespace {

struct SevenUpDown : Journey {
    void SetUp() override {
        launchInto("SevenUpDown.trelo", 1000);
        waitForOpenRound();
    }

    void waitForOpenRound() {
        waitFor("an open round", [&] { return find("chip10") && find("chip10")->isEnabled(); });
    }
};

TEST_F(SevenUpDown, ASevenWonAndThenAnUpLostLeaveTheWalletAsTheLedgerHasIt) {
    EXPECT_TRUE(sandbox.events("/seven_up_down").isEmpty());
    // The outcome here is the total of the dice, not a code for a side: 7 pays the Seven bet, and
    // the 3 set later makes Up lose.
    sandbox.nextOutcome("seven_up_down", "7");
    tap("chip100");
    tap("seven");
    waitFor("the bet", [&] { return textOf("sevenOwn") == "100"; });
    picture("a bet on Seven");
    waitForText("STOP BET");
    waitFor("the dice", [&] { return shows("total"); });
    EXPECT_EQ(textOf("total"), "7");
    advance(0.6s);
    picture("seven");
    EXPECT_EQ(waitForToast("Congratulation!! You Won "), "Congratulation!! You Won 500");
    waitFor("the wallet", [&] { return textOf("ownPlateAmount") == sandbox.wallet(player); });
    // 1000 - 100 + 500 = 1400, and the next round's lost 50 leaves 1350.
    EXPECT_EQ(sandbox.wallet(player), "1400.00");

    waitForOpenRound();
    sandbox.nextOutcome("seven_up_down", "3");
    tap("chip50");
    tap("up");
    EXPECT_EQ(waitForToast("Better Luck"), "Better Luck Next Time, You Lost 50");
    waitFor("the wallet", [&] { return textOf("ownPlateAmount") == sandbox.wallet(player); });
    EXPECT_EQ(sandbox.wallet(player), "1350.00");
    picture("lost");
    // The room never asks for its events: the server pushes them.
    EXPECT_TRUE(sandbox.events("/seven_up_down").isEmpty());
}

} // namespace
