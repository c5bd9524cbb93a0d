#include "tests/driver/Journey.h"

namespace {

struct AndarBahar : Journey {
    void SetUp() override {
        launchInto("AndarBahar.trelo", 1000);
        waitForOpenRound();
    }

    /// Until the chips are live: the first timer event of a round has come.
    void waitForOpenRound() {
        waitFor("an open round", [&] { return find("chip10") && find("chip10")->isEnabled(); });
    }

    QString shownWallet() { return textOf("ownPlateAmount"); }
};

TEST_F(AndarBahar, AWonAndThenALostRoundLeaveTheWalletAsTheLedgerHasIt) {
    picture("open round");
    tap("chip100");
    sandbox.nextOutcome("ander_bahar", "0");
    tap("andar");
    tap("andar");
    waitFor("both bets", [&] { return textOf("andarOwn") == "200"; });
    EXPECT_EQ(textOf("ownTotal"), "200");
    picture("two bets on Andar");
    const auto bets = sandbox.calls("api/AnderBahar/place_bet");
    ASSERT_EQ(bets.size(), 2);
    EXPECT_THAT(bets[0].fieldNames(), testing::ElementsAre("user_id", "token", "game_id", "bet", "amount"));
    EXPECT_EQ(bets[0].field("bet"), "0");
    EXPECT_EQ(bets[0].field("amount"), "100");

    waitForText("STOP BET");
    picture("betting closed");
    waitFor("the deal", [&] { return shows("dealt1"); });
    picture("dealing");
    EXPECT_EQ(waitForToast("congratulation!! You Won "), "congratulation!! You Won 380");
    picture("won");
    waitFor("the wallet", [&] { return shownWallet() == sandbox.wallet(player); });
    EXPECT_EQ(sandbox.wallet(player), "1180.00");

    waitForOpenRound();
    sandbox.nextOutcome("ander_bahar", "0");
    tap("chip50");
    tap("bahar");
    EXPECT_EQ(waitForToast("Better Luck"), "Better Luck Next Time, You Lost 50");
    waitFor("the wallet", [&] { return shownWallet() == sandbox.wallet(player); });
    EXPECT_EQ(sandbox.wallet(player), "1130.00");
    picture("lost");
}

} // namespace
