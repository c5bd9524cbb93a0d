/*
 * Plays the coin toss with the side fixed in the sandbox, 1 for tail and 0 for head, from the
 * stake to the landing and the wallet. The tests cover a win and a loss, a refused bet, and a
 * result that is neither side, each starting in an open round with 1000 in the wallet.
 */
#include "tests/driver/Journey.h"

namespace {

struct HeadTail : Journey {
    void SetUp() override {
        launchInto("HeadTail.trelo", 1000);
        waitForOpenRound();
    }

    void waitForOpenRound() {
        // The chip is looked up afresh on every try, since it may not exist at first.
        waitFor("an open round", [&] { return find("chip10") && find("chip10")->isEnabled(); });
    }

    QString shownWallet() { return textOf("ownPlateAmount"); }
};

TEST_F(HeadTail, AWonAndThenALostTossLandOnTheServersSideAndLeaveTheLedgersWallet) {
    picture("open round");
    sandbox.nextOutcome("head_tail", "1");
    tap("chip100");
    tap("tail");
    tap("chip50");
    tap("head");
    waitFor("both bets", [&] { return textOf("tailOwn") == "100" && textOf("headOwn") == "50"; });
    picture("bets on Tail and Head");
    const auto bets = sandbox.calls("api/HeadTail/place_bet");
    ASSERT_EQ(bets.size(), 2);
    EXPECT_THAT(bets[0].fieldNames(), testing::ElementsAre("user_id", "token", "game_id", "bet", "amount"));
    EXPECT_EQ(bets[0].field("bet"), "1");

    waitForText("STOP BET");
    // This toast gives the result before the coin has landed, so the picture taken 1.2 seconds
    // later catches it in the air.
    waitForToast("winning: 1");
    advance(1.2s);
    picture("the coin in the air");
    waitFor("the landing", [&] { return shows("landed"); });
    EXPECT_EQ(textOf("landed"), "Tail");
    advance(0.3s);
    picture("tail");
    EXPECT_EQ(waitForToast("congratulation!! You Won "), "congratulation!! You Won 200");
    waitFor("the wallet", [&] { return shownWallet() == sandbox.wallet(player); });
    // The tail pays double, 200 for 100, and the 50 on the head is lost: 1000 - 150 + 200 = 1050.
    EXPECT_EQ(sandbox.wallet(player), "1050.00");

    waitForOpenRound();
    sandbox.nextOutcome("head_tail", "0");
    tap("chip10");
    tap("tail");
    EXPECT_EQ(waitForToast("Better Luck"), "Better Luck Next Time, You Lost 10");
    waitFor("the wallet", [&] { return shownWallet() == sandbox.wallet(player); });
    EXPECT_EQ(sandbox.wallet(player), "1040.00");
    picture("lost");
}

TEST_F(HeadTail, ARefusedBetIsTakenBackFromTheTable) {
    sandbox.refuse("api/HeadTail/place_bet", 406, "Betting is closed");
    tap("chip50");
    tap("head");
    waitForToast("Betting is closed");
    advance(0.5s);
    EXPECT_EQ(textOf("headOwn"), "0");
    // The total is checked along with the side's own stake, as a refused bet has to leave both.
    EXPECT_EQ(textOf("ownTotal"), "0");
    EXPECT_EQ(shownWallet(), "1000.00");
    EXPECT_EQ(sandbox.wallet(player), "1000.00");
}

TEST_F(HeadTail, ASideThatIsNeitherIsSettledAndTheNextTossPlaysAsUsual) {
    sandbox.nextOutcome("head_tail", "5");
    tap("chip10");
    tap("head");
    waitFor("the bet", [&] { return textOf("headOwn") == "10"; });
    EXPECT_EQ(waitForToast("Better Luck"), "Better Luck Next Time, You Lost 10");
    // Read after the losing toast, when the round is settled: the stake is lost, yet no side was
    // ever named for the coin.
    EXPECT_FALSE(shows("landed"));
    waitFor("the wallet", [&] { return shownWallet() == sandbox.wallet(player); });

    waitForOpenRound();
    sandbox.nextOutcome("head_tail", "0");
    // The chip of 10 is still chosen. The strange toss left 990, so this win ends at 990 - 10 + 20
    // = 1000, and the head lands as usual.
    tap("head");
    waitFor("the landing", [&] { return shows("landed"); });
    EXPECT_EQ(waitForToast("congratulation!! You Won "), "congratulation!! You Won 20");
    waitFor("the wallet", [&] { return shownWallet() == sandbox.wallet(player); });
    EXPECT_EQ(sandbox.wallet(player), "1000.00");
}

} // namespace
