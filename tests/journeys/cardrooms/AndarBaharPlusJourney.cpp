/*
 * Plays two rounds of Andar Bahar Plus, one bet on a side and one spread over the four suits, and
 * checks the toasts, the stored history and the ledger. SetUp brings the room to an open round
 * with 1000 in the wallet, so a test can bet at once.
 */
#include "tests/driver/Journey.h"
#include "wallet/history/HistoryRecords.h"

namespace {

struct AndarBaharPlus : Journey {
    void SetUp() override {
        launchInto("AndarBaharPlus.trelo", 1000);
        waitForOpenRound();
    }

    void waitForOpenRound() {
        waitFor("an open round", [&] { return find("chip10") && find("chip10")->isEnabled(); });
    }
};

TEST_F(AndarBaharPlus, ASideWonAndThenFourSuitsPaidLessThanTheyCost) {
    sandbox.nextOutcome("ander_bahar_plus", "1");
    tap("chip100");
    tap("bahar-btn");
    waitFor("the bet", [&] { return textOf("bahar-btnOwn") == "100"; });
    EXPECT_EQ(textOf("ownPlateAmount"), "900.00");
    picture("a bet on Bahar");
    const auto bets = sandbox.calls("api/AnderBaharPlus/place_bet");
    ASSERT_EQ(bets.size(), 1);
    EXPECT_EQ(bets[0].field("bet"), "1");
    // The app sends this path with a doubled slash, and the check pins that.
    EXPECT_TRUE(bets[0].path.startsWith("//api/"));

    // The bet history keeps the stake's round where the app's record reads it.
    const auto history =
        json::read<WalletReplies::ABGameLogData>(postAsPlayer("api/User/wallet_history_andar_bahar_plus"));
    ASSERT_TRUE(history && !history->GameLog.isEmpty());
    EXPECT_EQ(history->GameLog.first().ander_baher_id, bets.last().field("game_id"));

    waitForText("STOP BET");
    waitFor("the main card", [&] { return find("baharCard"); });
    picture("the cards");
    EXPECT_EQ(waitForToast("congratulation!! You Won "), "congratulation!! You Won 200");
    waitFor("the wallet", [&] { return textOf("ownPlateAmount") == sandbox.wallet(player); });
    EXPECT_EQ(sandbox.wallet(player), "1100.00");

    waitForOpenRound();
    tap("chip10");
    tap("heart");
    tap("spade");
    tap("diamond");
    tap("club");
    // The count covers the whole test: one bet from the first round and four from this one.
    waitFor("four bets", [&] { return sandbox.calls("api/AnderBaharPlus/place_bet").size() == 5; });
    // A settled round that paid something reads as a win here, though it paid less than was staked.
    EXPECT_EQ(waitForToast("congratulation!! You Won "), "congratulation!! You Won 39");
    // The four stakes of 10 take 1100.00 down to 1060.00, and the 39 paid back brings it to
    // 1099.00, a loss of 1 behind a winning toast.
    waitFor("the wallet", [&] { return textOf("ownPlateAmount") == sandbox.wallet(player); });
    EXPECT_EQ(sandbox.wallet(player), "1099.00");
    picture("lost");
}

} // namespace
