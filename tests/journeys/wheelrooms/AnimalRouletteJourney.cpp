/*
 * Plays whole rounds of the animal wheel with outcomes fixed in the sandbox: a win followed by a
 * loss, a refused bet, and a stop that is not on the ring. Each test starts in an open round with
 * 1000 in the wallet, stakes by tapping a chip and then an animal, and ends by holding the shown
 * wallet against the sandbox's.
 */
#include "tests/driver/Journey.h"

namespace {

struct AnimalRoulette : Journey {
    void SetUp() override {
        launchInto("AnimalRoulette.trelo", 1000);
        waitForOpenRound();
    }

    void waitForOpenRound() {
        // find can return null while the room is being built, so it is tested before it is used.
        waitFor("an open round", [&] { return find("chip10") && find("chip10")->isEnabled(); });
    }

    QString shownWallet() { return textOf("ownPlateAmount"); }
};

TEST_F(AnimalRoulette, AWonAndThenALostRoundStopOnTheServersLightAndLeaveTheLedgersWallet) {
    picture("open round");
    sandbox.nextOutcome("animal_roulette", "3");
    tap("chip100");
    tap("shark");
    tap("chip50");
    tap("lion");
    waitFor("both bets", [&] { return textOf("sharkOwn") == "100" && textOf("lionOwn") == "50"; });
    EXPECT_EQ(textOf("ownTotal"), "150");
    picture("bets on Shark and Lion");
    const auto bets = sandbox.calls("api/AnimalRoulette/place_bet");
    // An ASSERT, since the lines below index both bets and must not run without them.
    ASSERT_EQ(bets.size(), 2);
    EXPECT_THAT(bets[0].fieldNames(), testing::ElementsAre("user_id", "token", "game_id", "bet", "amount"));
    EXPECT_EQ(bets[0].field("bet"), "3");
    EXPECT_EQ(bets[1].field("bet"), "8");

    waitForText("STOP BET");
    waitFor("the run", [&] { return shows("litLamp"); });
    advance(0.5s);
    picture("the light runs");
    waitFor("the winner", [&] { return find("shark") && find("shark")->property("lit").toBool(); });
    // The light rests on a lamp of the shark: every eighth lamp from the third.
    const int lit = find("ring")->property("lit").toInt();
    // The lamps count from 0, so the shark, which is bet 3, has lamps 2, 10 and so on.
    EXPECT_EQ(lit % 8, 2);
    picture("the shark wins");
    // The wait is for the start of the message, and the whole toast comes back, so the amount can
    // be compared: 100 on the shark pays eightfold.
    EXPECT_EQ(waitForToast("congratulation!! You Won "), "congratulation!! You Won 800");
    waitFor("the wallet", [&] { return shownWallet() == sandbox.wallet(player); });
    // 1000 - 150 staked + 800 won = 1650. The wait before it ties the screen to the ledger, and
    // this line ties the ledger to the sum.
    EXPECT_EQ(sandbox.wallet(player), "1650.00");

    waitForOpenRound();
    sandbox.nextOutcome("animal_roulette", "1");
    tap("chip10");
    tap("wolf");
    EXPECT_EQ(waitForToast("Better Luck"), "Better Luck Next Time, You Lost 10");
    waitFor("the wallet", [&] { return shownWallet() == sandbox.wallet(player); });
    EXPECT_EQ(sandbox.wallet(player), "1640.00");
    picture("lost");
    // The room asks for its events again after each round's end.
    EXPECT_GE(sandbox.events("/animal_roulette", "animal_roulette_timer").size(), 2);
}

TEST_F(AnimalRoulette, ARefusalShowsTheServersWordAndNoStake) {
    sandbox.refuse("api/AnimalRoulette/place_bet", 406, "Betting is closed");
    tap("chip50");
    tap("tiger");
    waitForToast("Betting is closed");
    // Gives a stake wrongly left on the table time to show.
    advance(1s);
    EXPECT_EQ(textOf("tigerOwn"), "0");
    EXPECT_EQ(shownWallet(), "1000.00");
    EXPECT_EQ(sandbox.wallet(player), "1000.00");
}

TEST_F(AnimalRoulette, AStopOffTheRingEndsTheRunAndTheNextRoundPlaysAsUsual) {
    // The winner and the lamp are given apart here. The snake is still paid by the winning number,
    // 10 x 8 = 80, though the light has no lamp 77 to rest on.
    sandbox.nextOutcome("animal_roulette", QJsonObject{{"winning", "2"}, {"stop", 77}});
    tap("chip10");
    tap("snake");
    waitFor("the bet", [&] { return textOf("snakeOwn") == "10"; });
    waitForText("STOP BET");
    EXPECT_EQ(waitForToast("congratulation!! You Won "), "congratulation!! You Won 80");
    waitFor("the wallet", [&] { return shownWallet() == sandbox.wallet(player); });
    EXPECT_EQ(sandbox.wallet(player), "1070.00");

    waitForOpenRound();
    sandbox.nextOutcome("animal_roulette", "6");
    // The chip of 10 is still chosen from the round before, so the animal alone is tapped: 1070 -
    // 10 + 80 = 1140.
    tap("bear");
    waitFor("the run", [&] { return shows("litLamp"); });
    EXPECT_EQ(waitForToast("congratulation!! You Won "), "congratulation!! You Won 80");
    waitFor("the wallet", [&] { return shownWallet() == sandbox.wallet(player); });
    EXPECT_EQ(sandbox.wallet(player), "1140.00");
}

} // namespace
