/*
 * Plays a won and a lost round of Baccarat, both rigged to the same outcome, with the bet moved
 * from Banker to Player in between. The fixture opens the room with 1000 and waits for live chips.
 */
#include "tests/driver/Journey.h"

namespace {

struct Baccarat : Journey {
    void SetUp() override {
        launchInto("Baccarat.trelo", 1000);
        waitForOpenRound();
    }

    void waitForOpenRound() {
        waitFor("an open round", [&] { return find("chip10") && find("chip10")->isEnabled(); });
    }
};

TEST_F(Baccarat, ABankerWonAndThenAPlayerLostLeaveTheWalletAsTheLedgerHasIt) {
    sandbox.nextOutcome("baccarat", "1");
    tap("chip500");
    tap("banker");
    waitFor("the bet", [&] { return textOf("bankerOwn") == "500"; });
    // The stake leaves the shown balance when the bet is taken, not when the round is settled.
    EXPECT_EQ(textOf("ownPlateAmount"), "500.00");
    picture("a bet on Banker");
    const auto bets = sandbox.calls("api/Baccarat/place_bet");
    ASSERT_EQ(bets.size(), 1);
    EXPECT_EQ(bets[0].field("bet"), "1");
    EXPECT_TRUE(bets[0].path.startsWith("//api/"));

    waitForText("STOP BET");
    advance(2.6s);
    picture("the cards");
    // The 975 includes the 500 staked: 500.00 left + 975 = 1475.00, and the lost 50 then makes
    // 1425.00.
    EXPECT_EQ(waitForToast("congratulation!! You Won "), "congratulation!! You Won 975");
    waitFor("the wallet", [&] { return textOf("ownPlateAmount") == sandbox.wallet(player); });
    EXPECT_EQ(sandbox.wallet(player), "1475.00");

    waitForOpenRound();
    sandbox.nextOutcome("baccarat", "1");
    tap("chip50");
    tap("player");
    EXPECT_EQ(waitForToast("Better Luck"), "Better Luck Next Time, You Lost 50");
    waitFor("the wallet", [&] { return textOf("ownPlateAmount") == sandbox.wallet(player); });
    EXPECT_EQ(sandbox.wallet(player), "1425.00");
    picture("lost");
}

} // namespace
