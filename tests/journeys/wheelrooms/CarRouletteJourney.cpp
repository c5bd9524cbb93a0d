/*
 * Plays whole rounds of the car wheel with outcomes fixed in the sandbox, from the stake through
 * the race to the wallet. Besides a win, a loss, a refusal and a stop off the ring, it checks two
 * kinds of history: the player's bet log as the app's record reads it, and the strip of past
 * rounds in the room. Each test starts in an open round with 1000 in the wallet.
 */
#include "games/cardrooms/room/HistoryStrip.h"
#include "tests/driver/Journey.h"
#include "wallet/history/HistoryRecords.h"

namespace {

struct CarRoulette : Journey {
    void SetUp() override {
        launchInto("CarRoulette.trelo", 1000);
        waitForOpenRound();
    }

    void waitForOpenRound() {
        // A live chip is the sign that bets are taken; the chip may not exist yet, hence the test
        // for null.
        waitFor("an open round", [&] { return find("chip10") && find("chip10")->isEnabled(); });
    }

    QString shownWallet() { return textOf("ownPlateAmount"); }
};

TEST_F(CarRoulette, AWonAndThenALostRaceStopOnTheServersLightAndLeaveTheLedgersWallet) {
    picture("open round");
    sandbox.nextOutcome("car_roulette", "5");
    tap("chip100");
    tap("hawk");
    tap("chip50");
    tap("volt");
    // Both stakes must be on the table before the calls are copied out, or the second bet could be
    // missing from the copy.
    waitFor("both bets", [&] { return textOf("hawkOwn") == "100" && textOf("voltOwn") == "50"; });
    picture("bets on Hawk and Volt");
    const auto bets = sandbox.calls("api/CarRoulette/place_bet");
    ASSERT_EQ(bets.size(), 2);
    EXPECT_THAT(bets[0].fieldNames(), testing::ElementsAre("user_id", "token", "game_id", "bet", "amount"));
    EXPECT_EQ(bets[0].field("bet"), "5");

    // The bet history keeps the stake's round where the app's record reads it.
    const auto history =
        json::read<WalletReplies::ABGameLogData>(postAsPlayer("api/User/wallet_history_car_roulette"));
    // The reply may fail to read, and the log may be empty; either would make the access to the
    // first entry invalid.
    ASSERT_TRUE(history && !history->GameLog.isEmpty());
    // In this room's log the field ander_baher_id holds the round of the car game, so it must
    // equal the game_id that the bet was sent with.
    EXPECT_EQ(history->GameLog.first().ander_baher_id, bets.last().field("game_id"));

    waitFor("the race", [&] { return shows("car"); });
    advance(1.5s);
    picture("the race");
    waitFor("the winner", [&] { return find("hawk") && find("hawk")->property("lit").toBool(); });
    // The Hawk is bet 5 and the lamps count from 0, so its lamps leave 4 when divided by 8.
    EXPECT_EQ(find("ring")->property("lit").toInt() % 8, 4);
    picture("the hawk wins");
    EXPECT_EQ(waitForToast("congratulation!! You Won "), "congratulation!! You Won 800");
    waitFor("the wallet", [&] { return shownWallet() == sandbox.wallet(player); });
    // 1000 - 150 staked + 800 for the Hawk's 100 = 1650; the 50 on Volt is lost.
    EXPECT_EQ(sandbox.wallet(player), "1650.00");

    waitForOpenRound();
    sandbox.nextOutcome("car_roulette", "1");
    tap("chip10");
    tap("bison");
    EXPECT_EQ(waitForToast("Better Luck"), "Better Luck Next Time, You Lost 10");
    waitFor("the wallet", [&] { return shownWallet() == sandbox.wallet(player); });
    EXPECT_EQ(sandbox.wallet(player), "1640.00");
    picture("lost");
}

TEST_F(CarRoulette, ARefusalShowsTheServersWordAndNoStake) {
    sandbox.refuse("api/CarRoulette/place_bet", 406, "Betting is closed");
    tap("chip50");
    tap("comet");
    waitForToast("Betting is closed");
    // Leaves time for a late change before the stake is read as 0.
    advance(0.5s);
    EXPECT_EQ(textOf("cometOwn"), "0");
    EXPECT_EQ(sandbox.wallet(player), "1000.00");
}

TEST_F(CarRoulette, AStopOffTheRingEndsTheRunAndTheNextRacePlaysAsUsual) {
    // Winning number 6 is the Griffin, and it decides the pay even though stop 31 lies off the
    // ring: 1000 - 10 + 80 = 1070.
    sandbox.nextOutcome("car_roulette", QJsonObject{{"winning", "6"}, {"stop", 31}});
    tap("chip10");
    tap("griffin");
    waitFor("the bet", [&] { return textOf("griffinOwn") == "10"; });
    EXPECT_EQ(waitForToast("congratulation!! You Won "), "congratulation!! You Won 80");
    waitFor("the wallet", [&] { return shownWallet() == sandbox.wallet(player); });
    EXPECT_EQ(sandbox.wallet(player), "1070.00");

    waitForOpenRound();
    sandbox.nextOutcome("car_roulette", "8");
    // No chip is tapped, as the 10 stays chosen from one race to the next.
    tap("stag");
    waitFor("the race", [&] { return shows("car"); });
    EXPECT_EQ(waitForToast("congratulation!! You Won "), "congratulation!! You Won 80");
    waitFor("the wallet", [&] { return shownWallet() == sandbox.wallet(player); });
    EXPECT_EQ(sandbox.wallet(player), "1140.00");
}

TEST_F(CarRoulette, AMakeThatTheRoomDoesNotKnowLeavesItsHistorySlotAndTheOthersInPlace) {
    const QJsonObject unknown{{"winning", "9"}, {"stop", 1}};
    // The outcomes are used up one a round in this order: 9, 3, 5, 9. The unknown make comes first
    // and last, to try it both on an empty strip and on one that already shows rounds.
    for (const QJsonValue& outcome :
         {QJsonValue(unknown), QJsonValue("3"), QJsonValue("5"), QJsonValue(unknown)})
        sandbox.nextOutcome("car_roulette", outcome);
    // Results may have been asked for already, so the four rounds are counted from here. No bets
    // are placed; the rounds run by themselves, which is why the wait may take 240 seconds.
    const qsizetype asked = sandbox.calls("api/CarRoulette/get_result").size();
    waitFor(
        "four rounds", [&] { return sandbox.calls("api/CarRoulette/get_result").size() == asked + 4; }, 240s);
    waitForOpenRound();
    const auto* strip =
        qobject_cast<HistoryStrip*>(find("Past rounds")->property("history").value<QObject*>());
    ASSERT_TRUE(strip);
    // The slots are read by index below, so their number has to be right first.
    ASSERT_EQ(strip->rows.size(), 4);
    // The newest slot showed the Hawk of the round before, and still does; the oldest never showed a round.
    EXPECT_EQ(strip->rows[0].picture, "CarRoulette/bead-5");
    // The newest round comes first, so the strip stands for 9, 5, 3, 9. The known makes keep slots
    // 1 and 2; had the unknown ones been left out, they would have moved up to 0 and 1.
    EXPECT_EQ(strip->rows[1].picture, "CarRoulette/bead-5");
    EXPECT_EQ(strip->rows[2].picture, "CarRoulette/bead-3");
    EXPECT_EQ(strip->rows[3].kind, "");
    EXPECT_TRUE(log.has("a past winning that the room does not know: 9"));
    picture("history after an unknown make");
}

} // namespace
