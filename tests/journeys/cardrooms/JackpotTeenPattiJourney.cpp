/*
 * Plays a won and a lost round of Jackpot Teen Patti, checking the toasts, the bet history and the
 * ledger. The fixture enters with 1000 and waits for an open round before the test body runs.
 */
#include "tests/driver/Journey.h"
#include "wallet/history/HistoryRecords.h"

namespace {

struct JackpotTeenPatti : Journey {
    void SetUp() override {
        launchInto("JackpotTeenPatti.trelo", 1000);
        waitForOpenRound();
    }

    void waitForOpenRound() {
        waitFor("an open round", [&] { return find("chip10") && find("chip10")->isEnabled(); });
    }
};

TEST_F(JackpotTeenPatti, APairWonAndThenASetLostLeaveTheWalletAsTheLedgerHasIt) {
    sandbox.nextOutcome("jackpot", "2");
    tap("chip100");
    tap("pair");
    waitFor("the bet", [&] { return textOf("pairOwn") == "100"; });
    const auto bets = sandbox.calls("api/jackpot/place_bet");
    ASSERT_EQ(bets.size(), 1);
    // The bet history keeps the stake's round where the app's record reads it.
    const auto history =
        json::read<WalletReplies::BaccaratGameLogResponse>(postAsPlayer("api/User/wallet_history_jackpot"));
    ASSERT_TRUE(history && !history->GameLog.isEmpty());
    // The jackpot history is read with the Baccarat record, so the round's id arrives in
    // baccarat_id although the bet was placed in this room.
    EXPECT_EQ(history->GameLog.first().baccarat_id, bets.last().field("game_id"));
    picture("a bet on a pair");
    waitForText("STOP BET");
    // The cards count as dealt only when the closing notice has gone and the stake is still on the
    // table, so the picture shows the hand and the bet together.
    waitFor("the cards", [&] { return find("card0") && textOf("pairOwn") == "100" && !sees("STOP BET"); });
    advance(0.5s);
    picture("the hand");
    EXPECT_EQ(waitForToast("congratulation!! You Won "), "congratulation!! You Won 400");
    waitFor("the wallet", [&] { return textOf("ownPlateAmount") == sandbox.wallet(player); });
    // The 100 staked leaves 900, and the 400 paid back makes 1300; the lost 10 then gives 1290.
    EXPECT_EQ(sandbox.wallet(player), "1300.00");

    waitForOpenRound();
    sandbox.nextOutcome("jackpot", "1");
    tap("chip10");
    tap("set");
    EXPECT_EQ(waitForToast("Better Luck"), "Better Luck Next Time, You Lost 10");
    waitFor("the wallet", [&] { return textOf("ownPlateAmount") == sandbox.wallet(player); });
    EXPECT_EQ(sandbox.wallet(player), "1290.00");
    waitForText("PAIR");
    picture("lost");
}

} // namespace
