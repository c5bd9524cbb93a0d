/*
 * Drives the Andar Bahar room through its screen while the sandbox fixes the outcomes, refuses or
 * holds replies and pushes bad events. Each test starts with enter, which opens the room with a
 * chosen balance and returns once bets can be placed. From there a test taps a chip and a side,
 * then checks the same facts from several ends: the figures shown, the calls the server received
 * and the ledger. Waits depend on the room's own rounds, so a second bet needs another
 * waitForOpenRound.
 */
#include "tests/driver/Journey.h"
#include "wallet/history/HistoryRecords.h"

namespace {

struct AndarBahar : Journey {
    void enter(double wallet = 1000) {
        launchInto("AndarBahar.trelo", wallet);
        waitForOpenRound();
    }

    /// Until the chips are live: the first timer event of a round has come.
    void waitForOpenRound() {
        // The item may not exist yet while the scene is being built, hence the null check. The 10
        // chip is live even with a balance of 5, which the low wallet test relies on, whereas the
        // 50 chip is not.
        waitFor("an open round", [&] { return find("chip10") && find("chip10")->isEnabled(); });
    }

    QString shownWallet() { return textOf("ownPlateAmount"); }
};

// The money runs 1000 - 2 × 100 = 800, then + 380 = 1180 after the win, then - 50 = 1130 after the
// loss. The toast's 380 is the whole sum paid back, stake included, not the profit.
TEST_F(AndarBahar, AWonAndThenALostRoundLeaveTheWalletAsTheLedgerHasIt) {
    enter();
    picture("open round");
    tap("chip100");
    // Outcomes use the same codes as bets: "0" is Andar, as the bet field below confirms. It is
    // set before the stake so that it applies to this round.
    sandbox.nextOutcome("ander_bahar", "0");
    tap("andar");
    // The chip stays chosen, so a second tap on the same side adds another 100 as a call of its
    // own instead of replacing the first.
    tap("andar");
    waitFor("both bets", [&] { return textOf("andarOwn") == "200"; });
    EXPECT_EQ(textOf("ownTotal"), "200");
    picture("two bets on Andar");
    const auto bets = sandbox.calls("api/AnderBahar/place_bet");
    ASSERT_EQ(bets.size(), 2);
    EXPECT_THAT(bets[0].fieldNames(), testing::ElementsAre("user_id", "token", "game_id", "bet", "amount"));
    EXPECT_EQ(bets[0].field("bet"), "0");
    EXPECT_EQ(bets[0].field("amount"), "100");

    // The bet history keeps the stake's round where the app's record reads it.
    const auto history = json::read<WalletReplies::ABGameLogData>(postAsPlayer("api/User/wallet_history"));
    // An assertion that stops the test, because the next line takes the first entry and an empty
    // list has none.
    ASSERT_TRUE(history && !history->GameLog.isEmpty());
    EXPECT_EQ(history->GameLog.first().ander_baher_id, bets.last().field("game_id"));

    waitForText("STOP BET");
    picture("betting closed");
    waitFor("the deal", [&] { return shows("dealt1"); });
    picture("dealing");
    EXPECT_EQ(waitForToast("congratulation!! You Won "), "congratulation!! You Won 380");
    picture("won");
    waitFor("the wallet", [&] { return shownWallet() == sandbox.wallet(player); });
    EXPECT_EQ(sandbox.wallet(player), "1180.00");

    // A tap between rounds would be ignored, so the second bet has to wait for the chips.
    waitForOpenRound();
    sandbox.nextOutcome("ander_bahar", "0");
    tap("chip50");
    tap("bahar");
    EXPECT_EQ(waitForToast("Better Luck"), "Better Luck Next Time, You Lost 50");
    waitFor("the wallet", [&] { return shownWallet() == sandbox.wallet(player); });
    EXPECT_EQ(sandbox.wallet(player), "1130.00");
    picture("lost");

    tap("statistics");
    waitForItem("statisticsPanelClose");
    // Two of the rounds so far went to Andar, out of the server's twenty.
    const double andar = textOf("andarShare").chopped(1).toDouble();
    EXPECT_GE(andar, 10);
    EXPECT_EQ(andar + textOf("baharShare").chopped(1).toDouble(), 100);
    advance(0.5s);
    picture("statistics");
    tap("statisticsPanelClose");
    waitUntilGone("statisticsPanelClose");
}

TEST_F(AndarBahar, TheStatisticsAreMadeWhenFirstOpenedAndKeptAfter) {
    enter();
    QObject* scene = find("andarBaharScene");
    // findChild searches the object tree whether or not an item is visible, so null here means
    // that the panel has not been made, and the same pointer after closing means that it was
    // hidden and not destroyed.
    EXPECT_EQ(scene->findChild<QQuickItem*>("statisticsPanel"), nullptr);
    tap("statistics");
    QQuickItem* panel = waitForItem("statisticsPanel");
    tap("statisticsPanelClose");
    waitUntilGone("statisticsPanelClose");
    EXPECT_EQ(scene->findChild<QQuickItem*>("statisticsPanel"), panel);
    tap("statistics");
    EXPECT_EQ(waitForItem("statisticsPanel"), panel);
}

TEST_F(AndarBahar, ALowWalletStakesNothing) {
    enter(5);
    EXPECT_FALSE(find("chip50")->isEnabled());
    tap("andar");
    waitForToast("Insufficient balance");
    picture("low wallet");
    EXPECT_TRUE(sandbox.calls("api/AnderBahar/place_bet").isEmpty());
}

TEST_F(AndarBahar, ARefusalKeepsTheStakeAndTheWallet) {
    enter();
    sandbox.refuse("api/AnderBahar/place_bet", 406, "Betting is closed");
    tap("chip50");
    tap("bahar");
    waitForToast("Betting is closed");
    // The stake was never accepted, so neither the side's total nor either view of the balance may
    // move.
    EXPECT_EQ(textOf("baharOwn"), "0");
    EXPECT_EQ(shownWallet(), "1000.00");
    EXPECT_EQ(sandbox.wallet(player), "1000.00");
}

TEST_F(AndarBahar, ATapWhileTheRoundIsClosedDoesNothing) {
    enter();
    waitForText("STOP BET");
    tap("andar");
    advance(0.5s);
    EXPECT_TRUE(sandbox.calls("api/AnderBahar/place_bet").isEmpty());
    // A closed round must be noticed before the balance is looked at, so not even a complaint
    // about money may appear.
    EXPECT_TRUE(toasts.filter("Insufficient").isEmpty());
}

TEST_F(AndarBahar, AResumeMidRoundKeepsOneConnectionAndTheStake) {
    enter();
    tap("chip10");
    tap("andar");
    waitFor("the bet", [&] { return textOf("andarOwn") == "10"; });
    emit device.paused(true);
    emit device.paused(false);
    advance(1s);
    // Exactly one: none would mean that the resume did not reconnect, and two that the old link
    // was left open beside the new one.
    EXPECT_EQ(sandbox.openSockets("/ander_bahar"), 1);
    waitFor("the timer again", [&] { return textOf("timer") != "" && textOf("timer") != "0"; });
    EXPECT_EQ(textOf("andarOwn"), "10");
    // The wait takes the toast it finds off the list, so anything found a second later is a
    // repeat, as a doubled connection would cause.
    waitForToast("winning: ");
    advance(1s);
    EXPECT_TRUE(toasts.filter("winning: ").isEmpty());
}

TEST_F(AndarBahar, MalformedAndLateEventsAreLoggedAndSkipped) {
    enter();
    // Three kinds of bad event: a snapshot that is plain text, one whose round list is empty, and
    // a timer that sends an object where a number belongs. The bet further down shows that the
    // room still works after them.
    sandbox.push("/ander_bahar", "ander_bahar_status", "not a snapshot");
    sandbox.push("/ander_bahar", "ander_bahar_status", QString(R"({"game_data":[]})"));
    sandbox.push("/ander_bahar", "ander_bahar_timer", QJsonObject{{"seconds", 3}});
    advance(1.5s);
    EXPECT_TRUE(log.has("Skipped a snapshot without a round"));
    EXPECT_TRUE(log.has("Skipped a ander_bahar_timer event that is no number"));
    EXPECT_FALSE(textOf("timerText").contains("seconds"));
    tap("chip10");
    tap("bahar");
    waitFor("the bet", [&] { return textOf("baharOwn") == "10"; });
    EXPECT_EQ(shownWallet(), sandbox.wallet(player));
}

TEST_F(AndarBahar, AResultThatComesLateIsShownWithoutHoldingUpTheNextRound) {
    enter();
    sandbox.nextOutcome("ander_bahar", "1");
    tap("chip10");
    tap("bahar");
    waitFor("the bet", [&] { return textOf("baharOwn") == "10"; });
    // The hold outlasts the round, so the next one opens and takes a bet while the first result is
    // still on its way.
    sandbox.hold("api/AnderBahar/get_result", Sandbox::always);
    waitForText("STOP BET");
    waitForOpenRound();
    tap("andar");
    waitFor("the next bet", [&] { return textOf("andarOwn") == "10"; });
    EXPECT_TRUE(toasts.filter("You Won").isEmpty());
    sandbox.release();
    sandbox.mend();
    EXPECT_EQ(waitForToast("congratulation!! You Won "), "congratulation!! You Won 20");
    // The late result belongs to the round before and must not clear the stake placed since.
    EXPECT_EQ(textOf("andarOwn"), "10");
}

TEST_F(AndarBahar, LeavingClosesTheRoomsConnection) {
    enter();
    tap("back");
    waitForScene("HomePage.trelo");
    advance(0.5s);
    EXPECT_EQ(sandbox.openSockets("/ander_bahar"), 0);
}

} // namespace
