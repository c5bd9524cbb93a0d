/*
 * Drives the 3D table's manager through whole rounds with fake sockets, HTTP, clock, sound and
 * preferences. Socket messages open and close a round, taps send bet requests, and the reply or
 * the dropped request decides whether a stake stays. Moving the clock then runs the spin, the
 * result request and the reset to Waiting. The checks follow values that change at different
 * moments: a chip is drawn at the tap, while the total and the wallet wait for code 200. As the
 * tests hand out the replies themselves, they can also deliver them after the round has ended.
 */
#include "games/roulette/RouletteManager.h"

#include "core/AudioManager.h"
#include "games/roulette/BetSpaces.h"
#include "games/roulette/FeltLayout.h"
#include "uikit/tests/KitFixture.h"

namespace {

using testing::ElementsAre;
using Phase = RouletteManager::Phase;

constexpr auto placeBet = "//api/Roulette/place_bet";
constexpr auto cancelBet = "//api/Roulette/cancel_bet";
constexpr auto repeatBet = "//api/Roulette/repeat_bet";
constexpr auto getResult = "//api/roulette/get_result";

QString snapshot(const QString& round, const QString& status, const QString& winning = "",
                 const QStringList& past = {}) {
    // Builds last_winning in the order given, so the caller lists the newest pocket first; with no
    // past it is an empty list.
    QStringList rows;
    for (const QString& pocket : past)
        rows += QString(R"({"id":"1","winning":"%1"})").arg(pocket);
    return QString(
               R"({"game_data":[{"id":"%1","status":"%2","winning":"%3"}],"last_winning":[%4],"code":200})")
        .arg(round, status, winning, rows.join(','));
}

/// The 3D table's manager on a fake live table and a fake administration server.
struct Roulette : KitFixture {
    Roulette() {
        logIn();
        manager.Start();
        sockets.connect();
    }

    void open(const QString& round = "5") {
        // The countdown moves the table to Open; the status of "0" brings the round id that later
        // requests send as game_id.
        sockets.receive("roulette_timer", "20");
        sockets.receive("roulette_status", snapshot(round, "0"));
    }

    /// Bets on a space by name with the chip, and answers the request.
    void bet(const QString& space, int chip,
             const QByteArray& reply = R"({"message":"Bet Placed","wallet":"990","code":200})") {
        // The chip is chosen first because a tap stakes the chip in hand. The default reply says
        // 990 whatever the chip was, so a test about the balance passes its own wallet.
        manager.buttonclick(QString::number(chip));
        manager.tapSpace(space);
        http.reply(placeBet, reply);
    }

    int drawn(int code) const { return manager.bets.totalOn(code); }

    RouletteManager manager;
};

TEST_F(Roulette, OpensTheRoomWithoutEmittingAndTheCountdownOpensTheRound) {
    EXPECT_THAT(sockets.openNames(), ElementsAre("/roulette"));
    EXPECT_TRUE(sockets.sent.isEmpty());
    EXPECT_EQ(manager.betamount, "1");
    EXPECT_TRUE(manager.splitOverlay);

    open();
    EXPECT_EQ(manager.phase, Phase::Open);
    EXPECT_EQ(manager.timertext, "20");
    EXPECT_EQ(manager.bannerText, "PLACE BET");
    EXPECT_TRUE(manager.bannerShown);
    EXPECT_THAT(sound.played, testing::Contains("place-bet.mp3"));
    clock.advance(2s);
    EXPECT_FALSE(manager.bannerShown);
}

TEST_F(Roulette, ABetIsSentWithTwoSlashesBeforeApiAndOnlyCode200IsTaken) {
    open();
    bet("high7", 10);
    const FakeHttp::Call sent = http.sent(placeBet).last();
    EXPECT_EQ(sent.url, "https://admin.test//api/Roulette/place_bet");
    EXPECT_EQ(
        sent.form,
        (Fields{
            {"user_id", "7"}, {"token", "secret-token"}, {"game_id", "5"}, {"bet", "7"}, {"amount", "10"}}));
    EXPECT_EQ(manager.totalText, "Total: 10");
    EXPECT_EQ(preferences.text("wallet"), "990.00");
    EXPECT_EQ(drawn(7), 10);
    EXPECT_EQ(manager.textBalance, "990.00");
    EXPECT_EQ(manager.textBet, "Bet: 10.00");

    // Refusals of any code take back exactly the tap refused, and leave the stakes taken before it.
    for (const int code : {406, 204, 226, 402, 500}) {
        // The refusal also carries a wallet of 1, which would show up in the checks below if the
        // balance were taken from a reply without code 200.
        bet("high7", 5, QString(R"({"message":"No %1","wallet":"1","code":%1})").arg(code).toUtf8());
        EXPECT_EQ(toasts.last(), "No " + QString::number(code));
        EXPECT_EQ(drawn(7), 10) << code;
        EXPECT_EQ(manager.totalText, "Total: 10") << code;
        EXPECT_EQ(preferences.text("wallet"), "990.00") << code;
        EXPECT_EQ(manager.textBalance, "990.00") << code;
        EXPECT_EQ(manager.textBet, "Bet: 10.00") << code;
    }
    // So does a request that never got an answer, though its chip showed while it was out.
    manager.tapSpace("high7");
    // The stake on its way is not counted yet: this text follows the accepted stakes, the felt the
    // tapped ones.
    EXPECT_EQ(manager.textBet, "Bet: 10.00");
    http.drop(placeBet);
    EXPECT_EQ(drawn(7), 10);
    EXPECT_EQ(manager.textBet, "Bet: 10.00");
    // One chip of 10; a chip of 5 left from the dropped request would make a second layer.
    EXPECT_EQ(manager.chipLayers.value().size(), 1);
}

TEST_F(Roulette, TapsThatSendNothing) {
    manager.tapSpace("high7");
    EXPECT_THAT(toasts, ElementsAre("Please Wait For Timer Start"));
    open();
    manager.tapSpace("lucky");
    EXPECT_TRUE(log.has("There is no bet space lucky"));
    manager.buttonclick("100");
    // The wallet equals the chip of 100 and the tap is still refused, so a stake has to be smaller
    // than the balance.
    preferences.set("wallet", "100");
    manager.tapSpace("red");
    EXPECT_EQ(toasts.last(), "Insufficient Balance");
    manager.OpenSetting();
    manager.tapSpace("red");
    EXPECT_TRUE(http.sent(placeBet).isEmpty());
    EXPECT_EQ(drawn(44), 0);
}

TEST_F(Roulette, ASpaceTakesUpTo3000ARoundAndTheLimitComesBackAfterACancel) {
    // Enough money that the limit of 3000, and not the balance, stops the seventh stake.
    logIn("100000");
    open();
    // 6 x 500 reaches exactly 3000, which is allowed; the chip of 1 that follows would make 3001.
    for (int chip = 0; chip < 6; ++chip)
        bet("2to1row3", 500, R"({"message":"Bet Placed","wallet":"99000","code":200})");
    EXPECT_EQ(drawn(48), 3000);
    manager.buttonclick("1");
    manager.tapSpace("2to1row3");
    EXPECT_EQ(toasts.last(), "Bet more than 3000 cannot be placed on a single number");
    EXPECT_EQ(manager.limitFlashes, 1);
    EXPECT_EQ(http.sent(placeBet).size(), 6);

    manager.Cancel_Bet();
    EXPECT_EQ(http.sent(cancelBet).last().form,
              (Fields{{"user_id", "7"}, {"token", "secret-token"}, {"game_id", "5"}}));
    http.reply(cancelBet, R"({"message":"Bet Cancelled","wallet":"100000","code":200})");
    EXPECT_EQ(toasts.last(), "Bet Cancelled");
    EXPECT_EQ(manager.totalText, "Total: 0");
    EXPECT_TRUE(manager.chipLayers.value().isEmpty());

    // The cancel must also free the space's 3000, or this stake would be refused like the chip of
    // 1 above.
    bet("2to1row3", 500);
    EXPECT_EQ(drawn(48), 500);
    EXPECT_EQ(manager.chipLayers.value().size(), 1);
    EXPECT_EQ(manager.totalText, "Total: 500");
}

TEST_F(Roulette, ARefusedCancelChangesNothing) {
    open();
    bet("odd", 10);
    manager.Cancel_Bet();
    http.reply(cancelBet, R"({"message":"No bet found","code":406})");
    // Code 406 gets the table's own words in place of the server's message.
    EXPECT_EQ(toasts.last(), "No bet to cancel");
    EXPECT_EQ(drawn(43), 10);
    sockets.receive("roulette_status", snapshot("5", "1", "3"));
    manager.Cancel_Bet();
    EXPECT_EQ(toasts.last(), "Game not started");
    EXPECT_EQ(http.sent(cancelBet).size(), 1);
}

TEST_F(Roulette, RepeatDrawsEveryStakeItWasChargedIncludingDoubleZeroAndOddAmounts) {
    open();
    manager.Place_Previous_Bet();
    EXPECT_EQ(http.sent(repeatBet).last().field("game_id"), "5");
    http.reply(repeatBet, R"({"message":"none","code":406})");
    EXPECT_EQ(toasts.last(), "No bets to be placed");

    manager.Place_Previous_Bet();
    // Bets come as code texts, and amounts as texts with or without decimals; 999 is no code. 3 +
    // 165 + 10 makes the 178, so the skipped stake is not part of it.
    http.reply(repeatBet, R"({"message":"Bet Placed","amount":178,"wallet":"822","code":200,"bet":[
        {"bet":"-1","amount":"3"},{"bet":"17","amount":"165.00"},{"bet":"116","amount":"10"},{"bet":"999","amount":"1"}]})");
    EXPECT_EQ(drawn(-1), 3);
    EXPECT_EQ(drawn(17), 165);
    EXPECT_EQ(drawn(116), 10);
    EXPECT_TRUE(log.has("Skipped a repeated bet on 999"));
    EXPECT_EQ(manager.totalText, "Total: 178");
    EXPECT_EQ(preferences.text("wallet"), "822.00");
    // 3 is three chips of 1; 165 four chips.
    EXPECT_EQ(manager.chipLayers.value().size(), 3 + 4 + 1);

    manager.Place_Previous_Bet();
    EXPECT_EQ(toasts.last(), "Previous bets already placed");
    // The refused repeat and the accepted one. A refusal leaves the repeat open for another try;
    // after an accepted one the next is stopped before it is sent.
    EXPECT_EQ(http.sent(repeatBet).size(), 2);
}

TEST_F(Roulette, TheClosingSnapshotDecidesTheBallAndTheResultAndTheRoundResetsEvenWhenTheResultFails) {
    open("5");
    bet("high17", 10);
    sockets.receive("roulette_status", snapshot("5", "1", "-1"));
    EXPECT_EQ(manager.phase, Phase::Closed);
    EXPECT_EQ(manager.timertext, "0");
    EXPECT_EQ(manager.bannerText, "STOP BET");
    EXPECT_FALSE(manager.BetsEnabled);
    // A later snapshot names another round and pocket; the spin keeps to the closing one.
    sockets.receive("roulette_status", snapshot("6", "1", "12"));
    manager.tapSpace("high17");
    EXPECT_EQ(http.sent(placeBet).size(), 1);

    // The ball rests before 16 s, when the result is asked for, so just under that time the pocket
    // shows and no request is out.
    clock.advance(15.9s);
    EXPECT_TRUE(manager.wheel.ballLow);
    EXPECT_EQ(manager.winSequence.resultText, "00");
    EXPECT_EQ(manager.winSequence.resultColour, "green");
    EXPECT_EQ(manager.winSequence.historyRows.value().first().toMap()["text"], "00");
    EXPECT_TRUE(http.sent(getResult).isEmpty());
    clock.advance(0.1s);
    ASSERT_EQ(http.sent(getResult).size(), 1);
    EXPECT_EQ(http.sent(getResult).last().field("game_id"), "5");
    // Without an answer the round still has to end; otherwise the table would stay closed and keep
    // its chips.
    http.drop(getResult);
    clock.advance(1s);
    EXPECT_EQ(manager.phase, Phase::Waiting);
    EXPECT_EQ(manager.totalText, "Total: 0");
    EXPECT_TRUE(manager.chipLayers.value().isEmpty());
    EXPECT_EQ(http.sent("api/User/profile").size(), 1);
    EXPECT_EQ(http.sent("api/User/profile").last().form,
              (Fields{{"fcm", ""}, {"app_version", "1"}, {"id", "7"}, {"token", "secret-token"}}));

    // The next countdown, before any status, opens the round and clears the old result.
    sockets.receive("roulette_timer", "20");
    EXPECT_EQ(manager.phase, Phase::Open);
    EXPECT_TRUE(manager.winSequence.resultText.value().isEmpty());
}

TEST_F(Roulette, AnAnswerThatComesAfterItsRoundHasEndedTouchesOnlyTheBalance) {
    open("5");
    manager.buttonclick("10");
    manager.tapSpace("high7");
    manager.tapSpace("high7");
    sockets.receive("roulette_status", snapshot("5", "1", "7"));
    // 16 s to the result request and 1 s to the reset. The request gets no answer here, so the
    // reset does not wait for one.
    clock.advance(17s);
    open("6");
    clock.advance(200ms);
    manager.buttonclick("5");
    manager.tapSpace("high7");
    EXPECT_EQ(drawn(7), 5);
    // The two bets of round 5 are answered now, before the one of round 6.
    http.reply(placeBet, R"({"message":"Bet Placed","wallet":"990","code":200})");
    http.reply(placeBet, R"({"message":"Betting is closed","code":402})");
    // The late acceptance must not add to the new round's total, and the late refusal must not
    // take the new chip of 5 off space 7. The wallet is still taken from the accepted one, as the
    // balance belongs to no single round.
    EXPECT_EQ(drawn(7), 5);
    EXPECT_EQ(manager.totalText, "Total: 0");
    EXPECT_EQ(preferences.text("wallet"), "990.00");
    // Replies go to the requests in the order sent, so this third one belongs to the bet of round
    // 6.
    http.reply(placeBet, R"({"message":"Bet Placed","wallet":"985","code":200})");
    EXPECT_EQ(manager.totalText, "Total: 5");
    EXPECT_EQ(preferences.text("wallet"), "985.00");
}

TEST_F(Roulette, TheBallRestsInTheServersPocket) {
    for (const char* winning : {"0", "-1", "32", "15"}) {
        open("5");
        sockets.receive("roulette_status", snapshot("5", "1", winning));
        clock.advance(15s);
        const int pocket = *roulette::pocketOf(winning);
        EXPECT_EQ(manager.winSequence.resultText, roulette::pocketText(pocket)) << winning;
        EXPECT_FALSE(manager.wheel.spinning);
        // The ball lies on the pocket's centre line, seen from above the wheel.
        const double radians = qDegreesToRadians(manager.wheel.pocketAngle(pocket));
        const QPointF expected =
            manager.camera.project(BallManager::centre.x() + BallManager::pocketRadius * std::sin(radians),
                                   BallManager::centre.y() - BallManager::pocketRadius * std::cos(radians),
                                   BallManager::pocketHeight);
        EXPECT_LT(QLineF(manager.wheel.ball, expected).length(), 0.5) << winning;
        clock.advance(3s);
    }
}

TEST_F(Roulette, TheServersVerdictIsShownAsItSaysAndTheTotalGoesBackToZero) {
    struct Verdict {
        QByteArray reply;
        QString toast;
        QString winText;
    };
    // Code 103 covers both outcomes: a win_amount above 0, such as 17.5 on 20 staked, counts as a
    // win, while 0 is a loss that shows the stake with a minus.
    const Verdict verdicts[] = {
        {R"({"code":102,"win_amount":360,"bet_amount":10,"diff_amount":350})", "congratulation!! You Won 360",
         "360"},
        {R"({"code":103,"win_amount":17.5,"bet_amount":20,"diff_amount":2.5})",
         "congratulation!! You Won 17.5", "17.5"},
        {R"({"code":103,"win_amount":0,"bet_amount":10,"diff_amount":10})",
         "Better Luck Next Time, You Lost 10", "-10"},
        {R"({"code":101,"win_amount":0,"bet_amount":0,"diff_amount":0})", "", ""},
    };
    for (const Verdict& verdict : verdicts) {
        toasts.clear();
        open("5");
        bet("high17", 10);
        sockets.receive("roulette_status", snapshot("5", "1", "17"));
        clock.advance(16s);
        http.reply(getResult, verdict.reply);
        // The filter keeps only toasts that contain "You", and value(0) gives an empty text if
        // none is left, as for code 101.
        EXPECT_EQ(toasts.filter("You").value(0), verdict.toast) << verdict.reply.constData();
        EXPECT_EQ(manager.winSequence.winText, verdict.winText);
        EXPECT_EQ(manager.winSequence.winShown,
                  verdict.reply.contains("congratulation") || verdict.toast.startsWith("congratulation"));
        EXPECT_EQ(manager.totalText, "Total: 0");
        // Longer than the 4 s for which the win stays up, and past the reset, so the next verdict
        // starts with a new round.
        clock.advance(5s);
        EXPECT_FALSE(manager.winSequence.winShown);
    }
}

TEST_F(Roulette, ClosingAPanelReopensBetsOnlyInAnOpenRound) {
    manager.OpenSetting();
    // Closing the panel must go back to what the round allows and not simply switch bets on: no
    // round is open yet.
    manager.CloseSetting();
    EXPECT_FALSE(manager.canbet);
    manager.exit();
    manager.backtogame();
    EXPECT_FALSE(manager.canbet);

    open();
    manager.OpenSetting();
    EXPECT_FALSE(manager.canbet);
    manager.CloseSetting();
    EXPECT_TRUE(manager.canbet);
    manager.exit();
    EXPECT_FALSE(manager.canbet);
    manager.backtogame();
    EXPECT_TRUE(manager.canbet);

    sockets.receive("roulette_status", snapshot("5", "1", "3"));
    manager.OpenSetting();
    manager.CloseSetting();
    EXPECT_FALSE(manager.canbet);
}

TEST_F(Roulette, NonsenseFromTheTableIsSkippedAndTheHistoryIsColoured) {
    sockets.receive("roulette_status", "nonsense");
    sockets.receive("roulette_status", R"({"game_data":[],"code":200})");
    EXPECT_TRUE(log.has("Skipped a roulette snapshot that is no JSON object"));
    EXPECT_TRUE(log.has("Skipped a roulette snapshot without a round"));
    manager.winSequence.showhistory();
    EXPECT_EQ(toasts.last(), "Please play atleast 1 round to view winning history");

    // The history is taken from a status even when the round in it is not played, and "-1" turns
    // into a green 00.
    sockets.receive("roulette_status", snapshot("5", "1", "3", {"-1", "0", "3", "8"}));
    QStringList shown;
    for (const QVariant& row : manager.winSequence.historyRows.value())
        shown += row.toMap()["text"].toString() + ":" + row.toMap()["colour"].toString();
    EXPECT_THAT(shown, ElementsAre("00:green", "0:green", "3:red", "8:black"));
    // The round had not been opened here, so its close spins nothing.
    EXPECT_EQ(manager.phase, Phase::Waiting);
    manager.winSequence.showhistory();
    EXPECT_TRUE(manager.winSequence.historyShown);
}

TEST_F(Roulette, TheCameraPicksTheSpaceUnderATap) {
    open();
    manager.buttonclick("5");
    // Boxes, splits, streets, corners and outside bets, including chips that stand on lines, where
    // a small error in the camera would pick a neighbour.
    for (const char* name :
         {"high00", "high0", "1and2", "0and3", "01and2", "124n5", "32to36", "19to36", "2to1row1"}) {
        const int code = *roulette::betCode(name);
        const QPointF place = felt::chipPlace(code);
        // From felt to screen and back: feltPoint has to undo project, or taps would land beside
        // the chips drawn.
        const QPointF onScreen = manager.camera.project(place.x(), place.y());
        EXPECT_LT(QLineF(manager.camera.feltPoint(onScreen), place).length(), 0.01) << name;
        manager.tapTable(onScreen);
        EXPECT_EQ(http.sent(placeBet).last().field("bet"), QString::number(code)) << name;
        http.reply(placeBet, R"({"message":"Bet Placed","wallet":"990","code":200})");
    }
}

TEST_F(Roulette, TheBallIsHeardHoppingIntoItsPocketOnceAsItDrops) {
    open("5");
    sockets.receive("roulette_status", snapshot("5", "1", "32"));
    // Five seconds of spin, five of slowing, and then some of the run before the drop.
    clock.advance(11s);
    EXPECT_FALSE(sound.played.contains("ball-bounce.wav"));
    // Steps of 20 ms stop at the first frame with the ball low, so the checks see the start of the
    // drop; 1000 steps, or 20 s, bound the loop if it never drops.
    for (int frame = 0; frame < 1000 && !manager.wheel.ballLow; ++frame)
        clock.advance(20ms);
    EXPECT_EQ(sound.played.count("ball-bounce.wav"), 1);
    EXPECT_TRUE(manager.wheel.spinning) << "the hops start as the ball falls, before it rests";
    clock.advance(5s);
    EXPECT_FALSE(manager.wheel.spinning);
    EXPECT_EQ(sound.played.count("ball-bounce.wav"), 1);

    preferences.set("sound", "");
    open("6");
    sockets.receive("roulette_status", snapshot("6", "1", "4"));
    clock.advance(20s);
    EXPECT_EQ(sound.played.count("ball-bounce.wav"), 1) << "the sound switch silences the hops too";
}

TEST_F(Roulette, TheTablesVolumeSetsItsSoundsUntilItIsLeft) {
    EXPECT_FALSE(manager.audio.volumeSlider);
    manager.audio.ToggleVolumeSlider();
    EXPECT_TRUE(manager.audio.volumeSlider);
    manager.audio.ChangeVolume(0.4);
    EXPECT_DOUBLE_EQ(manager.audio.SoundVolume, 0.4);
    EXPECT_DOUBLE_EQ(manager.audio.MusicVolume, 0.4);
    open();
    ASSERT_EQ(sound.played.last(), "place-bet.mp3");
    EXPECT_DOUBLE_EQ(sound.volumes.last(), 0.4);
    // Values above 1 are cut to 1.
    manager.audio.ChangeVolume(7);
    EXPECT_DOUBLE_EQ(manager.audio.SoundVolume, 1);
    manager.audio.ToggleVolumeSlider();
    EXPECT_FALSE(manager.audio.volumeSlider);

    {
        // A second table that lives only in this block; its end has to restore the volume, or the
        // win sound below would play at 0.2.
        RouletteAudioManager table;
        table.ChangeVolume(0.2);
    }
    AudioManager::Instance->PlayWinSound();
    EXPECT_DOUBLE_EQ(sound.volumes.last(), 1) << "the rest of the app plays at full volume again";
}

TEST_F(Roulette, QuittingClosesTheRoomAndEndsTheApp) {
    open();
    manager.QuitGame();
    EXPECT_TRUE(sockets.openNames().isEmpty());
    EXPECT_TRUE(device.hasQuit);
}

TEST_F(Roulette, LeavingClosesTheRoomAndGoesHome) {
    open();
    manager.CALL_Leave_table();
    EXPECT_TRUE(sockets.openNames().isEmpty());
    EXPECT_EQ(scenes.history.last(), "HomePage.trelo");
}

TEST_F(Roulette, ALostLinkShowsTheReconnectPanel) {
    // No round has been opened, so the panel needs nothing but the lost link.
    sockets.disconnect();
    EXPECT_TRUE(manager.reconnectShown);
}

} // namespace
