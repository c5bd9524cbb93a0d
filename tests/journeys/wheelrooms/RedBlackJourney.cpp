/*
 * Plays rounds of the red and black card room with winner, rule and, in one case, the cards fixed
 * in the sandbox. A round can pay twice, once for the colour and once for the rule its hand makes,
 * and the tests follow both from the stake to the wallet. They also check the bet log, a refused
 * bet and a deal with too few cards, each from an open round with 1000 in the wallet.
 */
#include "tests/driver/Journey.h"
#include "wallet/history/HistoryRecords.h"

namespace {

struct RedBlack : Journey {
    void SetUp() override {
        launchInto("RedBlack.trelo", 1000);
        waitForOpenRound();
    }

    void waitForOpenRound() {
        // The chips are live only while bets are taken, and may not be there yet when the room has
        // just opened.
        waitFor("an open round", [&] { return find("chip10") && find("chip10")->isEnabled(); });
    }

    QString shownWallet() { return textOf("ownPlateAmount"); }
};

TEST_F(RedBlack, AWonAndThenALostRoundShowTheServersHandsAndLeaveTheLedgersWallet) {
    picture("open round");
    sandbox.nextOutcome("red_black", QJsonObject{{"winning", "1"}, {"rule", "2"}});
    tap("chip100");
    tap("red");
    tap("chip50");
    tap("pair");
    waitFor("both bets", [&] { return textOf("redOwn") == "100" && textOf("pairOwn") == "50"; });
    picture("bets on Red and Pair");
    const auto bets = sandbox.calls("api/RedBlack/place_bet");
    ASSERT_EQ(bets.size(), 2);
    EXPECT_THAT(bets[0].fieldNames(), testing::ElementsAre("user_id", "token", "game_id", "bet", "amount"));
    // The pair is sent as bet 3, while the outcome above names it as rule 2, so the two numbers
    // cannot be swapped for each other.
    EXPECT_EQ(bets[1].field("bet"), "3");

    // The bet history keeps the stake's round where the app's record reads it.
    const auto history =
        json::read<WalletReplies::BaccaratGameLogResponse>(postAsPlayer("api/User/wallet_history_red_black"));
    // Stops the test before an unread reply or an empty log is accessed.
    ASSERT_TRUE(history && !history->GameLog.isEmpty());
    // The record's baccarat_id holds this room's round, and so must match the game_id of the bet.
    EXPECT_EQ(history->GameLog.first().baccarat_id, bets.last().field("game_id"));

    waitForText("STOP BET");
    waitFor("the colour and the pair", [&] {
        return find("red") && find("red")->property("lit").toBool() && find("pair")->property("lit").toBool();
    });
    // The first and the last of the six cards stand for both hands.
    EXPECT_TRUE(find("card0")->property("faceUp").toBool());
    EXPECT_TRUE(find("card5")->property("faceUp").toBool());
    picture("red wins with a pair");
    // One toast covers both wins: 200 for the 100 on red and 100 for the 50 on the pair. With 150
    // staked, the wallet goes from 1000 to 1150.
    EXPECT_EQ(waitForToast("congratulation!! You Won "), "congratulation!! You Won 300");
    waitFor("the wallet", [&] { return shownWallet() == sandbox.wallet(player); });
    EXPECT_EQ(sandbox.wallet(player), "1150.00");

    waitForOpenRound();
    sandbox.nextOutcome("red_black", "2");
    tap("chip10");
    tap("red");
    EXPECT_EQ(waitForToast("Better Luck"), "Better Luck Next Time, You Lost 10");
    waitFor("the wallet", [&] { return shownWallet() == sandbox.wallet(player); });
    EXPECT_EQ(sandbox.wallet(player), "1140.00");
    picture("lost");
}

TEST_F(RedBlack, ARefusalShowsTheServersWordAndNoStake) {
    sandbox.refuse("api/RedBlack/place_bet", 406, "Betting is closed");
    tap("chip50");
    tap("black");
    waitForToast("Betting is closed");
    advance(0.5s);
    EXPECT_EQ(textOf("blackOwn"), "0");
    EXPECT_EQ(sandbox.wallet(player), "1000.00");
}

TEST_F(RedBlack, ADealWithTooFewCardsIsSettledAndTheNextRoundPlaysAsUsual) {
    sandbox.nextOutcome("red_black",
                        QJsonObject{{"cards", QJsonArray{"rp2", "bl9"}}, {"winning", "2"}, {"rule", "1"}});
    tap("chip10");
    tap("black");
    waitFor("the bet", [&] { return textOf("blackOwn") == "10"; });
    EXPECT_EQ(waitForToast("congratulation!! You Won "), "congratulation!! You Won 20");
    // Two cards were dealt, card0 and card1, so the third place must stay face down although the
    // round is paid.
    EXPECT_FALSE(find("card2")->property("faceUp").toBool());
    waitFor("the wallet", [&] { return shownWallet() == sandbox.wallet(player); });

    waitForOpenRound();
    sandbox.nextOutcome("red_black", "2");
    tap("black");
    // A normal deal turns the third card up again, which shows that the short one left nothing
    // behind.
    waitFor("the hands", [&] { return find("card2")->property("faceUp").toBool(); });
    EXPECT_EQ(waitForToast("congratulation!! You Won "), "congratulation!! You Won 20");
    waitFor("the wallet", [&] { return shownWallet() == sandbox.wallet(player); });
    // Two wins on black with the same chip of 10, each paying 20: 1000 + 10 + 10 = 1020.
    EXPECT_EQ(sandbox.wallet(player), "1020.00");
}

} // namespace
