/*
 * Drives a SlotManager through whole rounds with a fake socket, fake HTTP replies and a clock that
 * moves by hand. A test sends an open snapshot (status 0), perhaps a bet, then a closed one
 * (status 1) with the window, and lets time run until the reels stop and the result is asked for.
 * Replies are queued by hand and take effect at a following frame, so the order of reply, clock
 * step and expectation matters.
 */
#include "games/slot/SlotManager.h"

#include "uikit/tests/KitFixture.h"

#include <QJsonDocument>

namespace {

// Fifteen names, row by row from the top. The first reel therefore reads A, *, W downwards and the
// last one *, *, W.
const QStringList window = {"A", "B", "C", "W", "*", "*", "*", "*", "*", "*", "W", "W", "W", "W", "W"};

// One round in the shape of the status event. An open round can leave out the grid and the
// winnings, which are then sent as empty arrays.
QString snapshot(int id, int status, const QStringList& grid = {}, const QJsonArray& winnings = {}) {
    const QJsonObject round{{"id", id},
                            {"status", status},
                            {"reel_grid", QJsonArray::fromStringList(grid)},
                            {"winnings", winnings}};
    return QJsonDocument(QJsonObject{{"game_data", QJsonArray{round}}}).toJson(QJsonDocument::Compact);
}

// Logs in before Start, then answers the wallet request and connects the socket. Each test thus
// begins with a stored balance of 1000.00 and no round yet.
struct SlotLink : KitFixture {
    SlotLink() {
        logIn("1000.00");
        manager.Start();
        http.reply("api/User/wallet", R"({"code":200,"wallet":"1000.00"})");
        sockets.connect();
        clock.advance(ManualClock::frame);
    }

    void status(const QString& text) {
        sockets.receive("slot_game_status", text);
        clock.advance(ManualClock::frame);
    }

    // Steps frame by frame instead of jumping, so that timers and routines which depend on one
    // another run in their order. The last step can pass the asked time by less than a frame.
    void runFor(Seconds time) {
        for (Seconds left = time; left > 0s; left -= ManualClock::frame)
            clock.advance(ManualClock::frame);
    }

    // Counts the requests sent since the fixture was built, not since the last call.
    qsizetype results() const { return http.sent("api/slotgame/get_result").size(); }

    SlotManager manager;
};

TEST_F(SlotLink, AClosedRoundWritesItsWindowSpinsOnceAndFetchesItsResultOnce) {
    status(snapshot(7, 0));
    EXPECT_TRUE(manager.betEnabled);
    status(snapshot(7, 1, window));
    // The server may repeat a closing snapshot; the second one must neither spin again nor ask for
    // the result again.
    status(snapshot(7, 1, window));
    const auto& reels = manager.slotController.slotGroupsBeh;
    // The order is stored from the bottom row up: W, * and A of the first reel become 4, 0, 1.
    EXPECT_EQ(reels[0]->symbOrder.mid(0, 3), (QList<int>{4, 0, 1}));
    EXPECT_EQ(reels[4]->symbOrder.mid(0, 3), (QList<int>{4, 0, 0}));
    EXPECT_TRUE(manager.slotController.slotsRunned);
    EXPECT_EQ(manager.slotController.spinCount, 1U);

    runFor(5s);
    EXPECT_EQ(results(), 1);
    EXPECT_EQ(http.sent("api/slotgame/get_result").first().field("game_id"), "7");
    http.reply("api/slotgame/get_result", R"({"code":101,"message":"No bet","wallet":"1012.75"})");
    clock.advance(ManualClock::frame);
    EXPECT_FALSE(manager.WinPopup || manager.LosePopup);
    // The result's wallet is kept with one decimal, also when the round had no bet.
    EXPECT_EQ(preferences.text("wallet"), "1012.8");
}

TEST_F(SlotLink, AMalformedWindowLeavesTheReelsButTheRoundIsStillSettled) {
    status(snapshot(8, 0));
    QStringList lower = window;
    // One name in the wrong case is enough to refuse the whole window, because names are matched
    // exactly.
    lower[0] = "a";
    status(snapshot(8, 1, lower));
    EXPECT_TRUE(log.has("Unmapped value: a"));
    EXPECT_TRUE(log.has("ReelGrid must have exactly 15 elements."));
    EXPECT_FALSE(manager.slotController.slotsRunned);
    // The second reel keeps its starting order. Had the window been written, it would read W, *, B
    // from the bottom, that is 4, 0, 2.
    EXPECT_EQ(manager.slotController.slotGroupsBeh[1]->symbOrder.mid(0, 3), (QList<int>{2, 1, 0}));
    runFor(5s);
    EXPECT_EQ(results(), 1);
}

TEST_F(SlotLink, SnapshotsWithoutARoundAndOddCountdownsOrLinesAreSkipped) {
    status(R"({"game_data":[]})");
    status("not json");
    EXPECT_FALSE(manager.online);
    sockets.receive("slot_game_timer", "12");
    // Text that is no number is logged and leaves the last good countdown on show.
    sockets.receive("slot_game_timer", "soon");
    EXPECT_EQ(manager.timertext, "12");
    EXPECT_TRUE(log.has("soon"));

    status(snapshot(9, 0));
    status(snapshot(9, 1, window, QJsonArray{QJsonObject{{"payline", 2}}, QJsonObject{{"payline", 40}}}));
    runFor(6.5s); // five seconds, and the last reel's settling
    EXPECT_EQ(manager.Lines.value().value(2), true);
    EXPECT_TRUE(log.has("unknown pay line 40"));
    // The lit lines go out by themselves, with no new snapshot.
    runFor(5s);
    EXPECT_FALSE(manager.Lines.value().contains(true));
}

TEST_F(SlotLink, ABetIsPostedOnceAndItsWalletKeptAsTheServerSentIt) {
    status(snapshot(10, 0));
    sockets.receive("slot_game_timer", "7");
    manager.PutBet();
    // The second press comes before any reply, so only the wait for the first can hold it back.
    manager.PutBet();
    const auto bets = http.sent("api/slotgame/place_bet");
    ASSERT_EQ(bets.size(), 1);
    EXPECT_EQ(bets.first().field("game_id"), "10");
    EXPECT_EQ(bets.first().field("amount"), "20");
    // The seven seconds left plus the five of a spin without a bet: 7 + 5 = 12.
    EXPECT_EQ(manager.slotController.turn.mainRotateTime, 12s);

    http.reply("api/slotgame/place_bet", R"({"code":200,"message":"Placed","bet_id":3,"wallet":"980.4"})");
    clock.advance(ManualClock::frame);
    EXPECT_EQ(preferences.text("wallet"), "980.4");
    EXPECT_EQ(manager.betCaption, "BET PLACED");
    EXPECT_FALSE(manager.betEnabled);
    EXPECT_TRUE(manager.slotController.slotsRunned);

    // The reels turn on past their time until the window has come.
    runFor(14s);
    EXPECT_TRUE(manager.slotController.slotsRunned);
    status(snapshot(10, 1, window));
    runFor(5s);
    EXPECT_FALSE(manager.slotController.slotsRunned);
    // The top cell of the first reel is A, icon 1, so the reel has stopped on the window that came
    // late.
    EXPECT_EQ(manager.slotController.slotGroupsBeh[0]->shownAt(0), 1);
}

TEST_F(SlotLink, ABetWithSevenSecondsLeftTurnsTheReelsForAboutTwelve) {
    status(snapshot(14, 0));
    sockets.receive("slot_game_timer", "7");
    manager.PutBet();
    http.reply("api/slotgame/place_bet", R"({"code":200,"wallet":"980"})");
    clock.advance(ManualClock::frame);
    // The window arrives while the reels already turn. It must not shorten the spin: they still
    // turn at 10.5 s and have stopped by 14 s.
    status(snapshot(14, 1, window));
    runFor(10.5s);
    EXPECT_TRUE(manager.slotController.slotGroupsBeh[0]->turning);
    runFor(3.5s);
    EXPECT_FALSE(manager.slotController.slotGroupsBeh[4]->turning);
    // The longer time held for that spin alone; the next one without a bet takes five seconds
    // again.
    EXPECT_EQ(manager.slotController.turn.mainRotateTime, 5s);
}

TEST_F(SlotLink, ARefusalFreesTheButtonAndTheCloseSpinsAsForNoBet) {
    status(snapshot(11, 0));
    manager.PutBet();
    http.reply("api/slotgame/place_bet", R"({"code":406,"message":"Betting is closed"})");
    clock.advance(ManualClock::frame);
    EXPECT_THAT(toasts, testing::ElementsAre("Betting is closed"));
    EXPECT_TRUE(manager.betEnabled);
    EXPECT_EQ(manager.BetAmount, "");

    // A lost connection must free the button just as a refusal does, or the player could not bet
    // again.
    manager.PutBet();
    http.drop("api/slotgame/place_bet");
    clock.advance(ManualClock::frame);
    EXPECT_TRUE(manager.betEnabled);
    status(snapshot(11, 1, window));
    EXPECT_TRUE(manager.slotController.slotsRunned);
    // Neither failed bet touches the stored balance.
    EXPECT_EQ(preferences.text("wallet"), "1000.00");
}

TEST_F(SlotLink, AWinCountsUpToTheServersAmountAndALossToastsTheDifference) {
    status(snapshot(12, 0));
    status(snapshot(12, 1, window));
    runFor(5s);
    http.reply("api/slotgame/get_result",
               R"({"code":102,"win_amount":17.5,"bet_amount":5,"diff_amount":12.5,"wallet":"1017.5"})");
    clock.advance(ManualClock::frame);
    EXPECT_EQ(preferences.text("wallet"), "1017.5");
    // The pop-up waits for the last reel to settle.
    runFor(1.5s);
    EXPECT_TRUE(manager.WinPopup);
    // The pop-up names win_amount, 17.5, and not the gain of 12.5 after the stake.
    EXPECT_EQ(manager.winPopupText, "17.5");
    runFor(3s);
    EXPECT_EQ(manager.WinWalletText, "17.5");

    // A new open round takes the last pop-up away.
    status(snapshot(13, 0));
    EXPECT_FALSE(manager.WinPopup);
    status(snapshot(13, 1, window));
    runFor(5s);
    http.reply("api/slotgame/get_result", R"({"code":103,"win_amount":0,"diff_amount":20,"wallet":"997.5"})");
    runFor(1.5s);
    EXPECT_TRUE(manager.LosePopup);
    EXPECT_THAT(toasts, testing::Contains("Better Luck Next Time, You Lost 20"));
    EXPECT_EQ(preferences.text("wallet"), "997.5");
}

} // namespace
