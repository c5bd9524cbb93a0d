/*
 * Plays Ludo matches by taps, from the lobby tile through mode, players and fee to the result, and
 * checks the chips, stored counters and scores they leave. The fixture opens the dashboard, picks
 * a lobby and runs a loop that reads the engine's turn state and taps for the human seats, while
 * the clock is advanced for everything else. Engine, dashboard and tutorial are reached through
 * GameManagerOffline::instace, so the Ludo scene must be open before they are used. The last test
 * connects the same board to a table server.
 */
#include "engine/platform/Preferences.h"
#include "games/ludo/GameManagerOffline.h"
#include "tests/driver/Journey.h"
#include "uikit/navigation/GameSelection.h"

namespace {

using Phase = LudoNumberGsNewOffline::Phase;

class Ludo : public Journey {
protected:
    // Looked up anew at each call, because leaving a result loads the scene afresh; a reference
    // kept across that could point to the old one.
    LudoNumberGsNewOffline& engine() { return GameManagerOffline::instace->engine; }
    DashBoardManagerOffline& dashboard() { return GameManagerOffline::instace->dashBoardManager; }

    /// Opens Ludo from the lobby's tile: the splash first, then the dashboard.
    void enterDashboard(double wallet = 1000) {
        enterLobby(wallet);
        tap("tileLudo");
        waitForScene("LoginSplash");
        waitForScene("MenuScene");
        waitForItem("cashButton");
    }

    // Stops where the fee is chosen; the test itself then taps a fee or pass-and-play to start.
    void chooseLobby(const QString& mode, int players) {
        tap("cashButton");
        tap("mode" + mode);
        tap("players" + QString::number(players));
    }

    /// Taps the first token of the seat to play that the roll lit.
    void tapHighlighted() {
        // Token items are named by their place on the board, not by their seat, so the name is
        // built from the token's own place. If no token is lit, nothing is tapped.
        for (auto* token : engine().tokensOf(engine().currentSeat()))
            if (token->highlighted)
                return tap(QString("token%1_%2").arg(token->place).arg(token->cookieStaticIndex));
    }

    /// Taps the die and the tokens for every human seat until the result shows.
    void playToResult(Seconds limit = 900s) {
        // The limit is measured on the test's clock, not in real time. When it is passed,
        // ASSERT_LT marks the test as failed and leaves this helper only, so the caller's next
        // lines still run.
        const Seconds begun = clock.now();
        while (!engine().resultShown) {
            ASSERT_LT(clock.now() - begun, limit) << "the match did not end";
            const int seat = engine().currentSeat();
            // Seats count the players in turn order and places are positions on the board. The
            // engine is asked by seat, but dice are found by place.
            const int place = engine().placeOf(seat);
            if (engine().isHuman(seat) && engine().placeView(place)->dieEnabled) {
                tap("die" + QString::number(place));
            } else if (engine().isHuman(seat) && engine().phase == Phase::Choosing) {
                tapHighlighted();
            } else {
                // Countdowns, bots and walking tokens need the clock to move, and nothing is
                // tapped meanwhile.
                advance(0.1s);
            }
        }
        advance(0.5s);
    }
};

TEST_F(Ludo, APaidClassicMatchIsPlayedByTapsToItsResult) {
    enterDashboard(1000);
    EXPECT_EQ(textOf("chips"), "1,000");
    picture("dashboard");
    tap("cashButton");
    picture("modes");
    tap("modeCLASSIC");
    tap("players2");
    picture("lobby");
    tap("fee10");
    // The fee is taken as the match starts, 1000 - 10 = 990, and the stored total must agree with
    // the dashboard.
    EXPECT_EQ(dashboard().chips, 990);
    EXPECT_EQ(Preferences::Instance->integer("Totalchips"), 990);
    EXPECT_EQ(Preferences::Instance->integer("gamePlayed"), 1);
    advance(1.5s);
    picture("countdown");
    waitFor("the first turn", [&] { return engine().phase == Phase::Waiting; });
    EXPECT_TRUE(sees("BOT"));
    picture("first turn");

    tap("emojiButton");
    tap("emoji6");
    EXPECT_TRUE(shows("emojiShown"));
    EXPECT_THAT(sound.played, testing::Contains("emoji6.wav"));
    tap("colourred");
    advance(0.5s);
    picture("emoji and colours");
    advance(2s);
    EXPECT_FALSE(shows("emojiShown"));
    tap("colourgreen");

    // A classic match gets far more time than the default 900 s.
    playToResult(4h);
    picture("result");
    const bool won = engine().ownResult == "win";
    // Two fees of 10 make a prize of 20: a win gives 990 + 20 = 1010, and a loss leaves 990.
    EXPECT_EQ(dashboard().chips, won ? 1010 : 990);
    EXPECT_EQ(Preferences::Instance->integer(won ? "gameWon" : "gameLoss"), 1);
    // The rows show the real scores.
    EXPECT_EQ(textOf("resultScore0"), QString::number(engine().scoreOf(0)));
    EXPECT_GT(engine().scoreOf(0), 0);
    EXPECT_EQ(textOf("resultAmount0"), won ? "₹20" : "₹0");

    tap("resultExit");
    waitForScene("LudoClassicModeOffline");
    waitForItem("cashButton");
    // A fresh dashboard takes its chips from the wallet again.
    EXPECT_EQ(textOf("chips"), "1,000");
}

TEST_F(Ludo, TooFewChipsKeepTheLobbyAndShowTheAlert) {
    enterDashboard(5.75);
    // The fraction of the wallet is dropped, not rounded: 5.75 gives 5 chips, too few for the fee
    // of 10.
    EXPECT_EQ(textOf("chips"), "5");
    chooseLobby("DICE", 4);
    tap("fee10");
    waitForItem("balanceAlertPanel");
    picture("too few chips");
    EXPECT_TRUE(shows("lobbyTitle"));
    EXPECT_EQ(dashboard().chips, 5);
}

TEST_F(Ludo, ADiceMatchEndsWhenItsClockRunsOut) {
    enterDashboard();
    chooseLobby("DICE", 4);
    tap("fee50");
    // Four players at 50 each.
    EXPECT_EQ(engine().prize, 200);
    // The whole clock shows from the opening and stands still through the start countdown.
    waitFor("the countdown", [&] { return engine().countdown > 0; });
    EXPECT_TRUE(shows("matchClock"));
    EXPECT_EQ(textOf("matchClock"), "05:00");
    advance(2s);
    picture("dice countdown");
    EXPECT_GT(engine().countdown, 0);
    EXPECT_EQ(textOf("matchClock"), "05:00");
    waitFor("the first turn", [&] { return engine().countdown == 0; });
    advance(30s);
    EXPECT_NE(textOf("matchClock"), "05:00");
    picture("four players");
    // A walk that the background interrupts finishes on the return.
    waitFor("a walk", [&] {
        if (engine().placeView(0)->dieEnabled)
            tap("die0");
        else if (engine().phase == Phase::Choosing && engine().currentSeat() == 0)
            tapHighlighted();
        // Taps for seat 0 on each poll until some token walks, be it the player's own or another
        // seat's.
        return engine().tokenMovement;
    });
    advance(0.3s);
    picture("a walk");
    // The pause falls 0.3 s into the walk, so the token is between boxes when the app goes to the
    // background.
    emit device.paused(true);
    advance(1s);
    emit device.paused(false);
    waitFor("the walk's end", [&] { return !engine().tokenMovement; }, 5s);
    playToResult(400s);
    EXPECT_EQ(engine().clockText, "00:00");
    picture("dice result");
    const QString outcome = engine().ownResult;
    // 950 is left after the fee of 50. A win adds the prize of 200 for 1150, a tie gives the fee
    // back for 1000, and a loss adds nothing.
    EXPECT_EQ(dashboard().chips, 950 + (outcome == "win" ? 200 : outcome == "tie" ? 50 : 0));
}

TEST_F(Ludo, ANumberMatchEndsAfterItsLastMove) {
    enterDashboard();
    chooseLobby("NUMBER", 2);
    tap("fee100");
    waitFor("the strip", [&] { return shows("numberStrip"); });
    EXPECT_EQ(textOf("movesLeft"), "24");
    waitFor("the first own move", [&] { return engine().numberCurrent == 1; });
    picture("number strip");
    tap("viewMore");
    advance(0.3s);
    picture("all numbers");
    tap("viewMore");
    playToResult(600s);
    // The strip starts at 24 moves left, and the count stands at 23, not 24, when the match ends.
    EXPECT_EQ(engine().receiver.userTurnCount, 23);
    EXPECT_TRUE(log.has("WINNER"));
    picture("number result");
}

TEST_F(Ludo, EqualScoresAtTheEndGoToTheFurthestToken) {
    enterDashboard();
    chooseLobby("DICE", 2);
    tap("fee10");
    // Seat 0 is waiting for its roll here, so no token is walking while the board is rewritten
    // below.
    waitFor("the first turn", [&] { return engine().placeView(0)->dieEnabled.value(); });
    // Both seats on the same score a moment before the clock runs out; seat 0's token is further on.
    auto& scores = engine().receiver.moveToken.data.updatedScore;
    for (int seat = 0; seat < 2; ++seat) {
        // The score is held both in the received data and in the view of the place, so both are
        // set and agree when the clock runs out.
        scores[seat].score = 40;
        engine().placeView(engine().placeOf(seat))->score = 40;
        for (auto* token : engine().tokensOf(seat))
            token->myLastBoxIndex = seat == 0 ? 20 : 12;
    }
    // Leaves 1.5 s on the match clock, so the 2 s below carry it past the end with the scores
    // still level.
    engine().configTime = 1.5;
    advance(2s);
    waitForItem("tieBreak");
    EXPECT_TRUE(sees("GETS +5 POINTS"));
    advance(3s);
    picture("tie-break");
    // The tie-break must stay up for a while before the result takes over.
    EXPECT_FALSE(engine().resultShown);
    waitFor("the result", [&] { return engine().resultShown.value(); }, 12s);
    EXPECT_EQ(engine().ownResult, "win");
    // The tie-break counts as a full win: 1000 - 10 + 20 = 1010.
    EXPECT_EQ(dashboard().chips, 1010);
}

TEST_F(Ludo, PassAndPlayChangesNoChips) {
    // With an empty wallet no fee could be paid, so the match starts only if pass-and-play asks
    // for none.
    enterDashboard(0);
    chooseLobby("NUMBER", 2);
    tap("passAndPlay");
    waitFor("the first turn", [&] { return engine().phase != Phase::Countdown; });
    EXPECT_FALSE(sees("BOT"));
    picture("pass and play");
    playToResult(600s);
    EXPECT_EQ(dashboard().chips, 0);
    EXPECT_EQ(Preferences::Instance->integer("gamePlayed"), 0);
    // The outcome is still counted although gamePlayed is not: a win or a loss raises one of the
    // two to 1, and a tie raises neither.
    EXPECT_EQ(Preferences::Instance->integer("gameWon") + Preferences::Instance->integer("gameLoss"),
              engine().ownResult == "tie" ? 0 : 1);
}

TEST_F(Ludo, TheTutorialRunsOnceAndOpensThePaidMatch) {
    storeLogin(1000);
    launch();
    waitForScene("HomePage.trelo");
    // With this key at "true", the paid dice match opens the guide first.
    Preferences::Instance->set("diceFTUE", "true");
    GameSelection::OpenLudo();
    waitForScene("MenuScene");
    chooseLobby("DICE", 2);
    tap("fee10");
    waitForItem("tutorialMessage");
    // Offered once: the key is "false" from the first message on.
    EXPECT_EQ(Preferences::Instance->text("diceFTUE"), "false");
    // The guide costs nothing; the fee of 10 is taken only when the real match begins, which gives
    // the 990 at the end.
    EXPECT_EQ(dashboard().chips, 1000);
    // The loading message that is still up keeps clear of the guide's title, score and message.
    EXPECT_TRUE(shows("toast"));
    EXPECT_THAT(crowded({"toast"}, {"tutorialTitle", "tutorialScore", "tutorialMessage", "tutorialDie"}, 0),
                testing::IsEmpty());
    picture("tutorial");
    // Follows whatever the guide asks for next, be it the die, a token or its button once enabled.
    // When it asks for nothing, only time passes until the last step's button appears.
    while (!shows("Step7LetsPlayBtn")) {
        if (GameManagerOffline::instace->tutorial.dieToTap)
            tap("tutorialDie");
        else if (GameManagerOffline::instace->tutorial.tokenToTap)
            tap("tutorialToken");
        else if (find("tutorialNext") && find("tutorialNext")->isEnabled())
            tap("tutorialNext");
        advance(0.5s);
    }
    picture("tie-breaker step");
    tap("Step7LetsPlayBtn");
    waitFor("the match", [&] { return engine().phase == Phase::Countdown; });
    EXPECT_EQ(dashboard().chips, 990);
}

TEST_F(Ludo, NameAvatarAndSwitchesSurviveARestart) {
    enterDashboard(800);
    tap("editName");
    type("nameField", "Meera");
    tap("editName");
    EXPECT_EQ(textOf("ludoName"), "Meera");
    tap("profileAvatar");
    tap("avatar3");
    // The avatar costs 500: 800 - 500 = 300.
    EXPECT_EQ(dashboard().chips, 300);
    tap("avatar5"); // too few chips left
    waitForItem("balanceAlertPanel");
    advance(1s);
    picture("avatars");
    tap("balanceAlertClose");
    waitUntilGone("balanceAlertPanel");
    tap("avatarPopUpClose");
    waitUntilGone("avatarPopUpPanel");
    tap("ludoSettings");
    tap("soundSwitch");
    tap("vibrateSwitch");
    picture("settings");

    // A second launch stands for the restart: the name, avatar and switches must come back from
    // what was stored.
    launch();
    waitForScene("HomePage.trelo");
    GameSelection::OpenLudo();
    waitForScene("MenuScene");
    waitForItem("cashButton");
    EXPECT_EQ(textOf("ludoName"), "Meera");
    EXPECT_EQ(dashboard().playerAvtarNO, 3);
    EXPECT_EQ(dashboard().chips, 800); // the chips start again from the wallet
    EXPECT_FALSE(dashboard().isSound);
    EXPECT_FALSE(dashboard().isVibrate);
    // The music switch was not touched, so it must still be on beside the two that went off.
    EXPECT_TRUE(dashboard().isMusic);

    // Ludo takes multi-touch and background running while it is open, and gives them back on leaving.
    EXPECT_FALSE(device.multiTouch);
    EXPECT_FALSE(device.runsInBackground);
    tap("ludoExit");
    waitForScene("HomePage.trelo");
    EXPECT_TRUE(device.multiTouch);
    EXPECT_TRUE(device.runsInBackground);
}

TEST_F(Ludo, ATableServerSignsUpPlaysAndARejoinRestoresTheBoard) {
    launchInto("HomePage.trelo");
    open("LudoClassicModeOffline");
    waitForItem("cashButton");
    // The shipped app runs under the launcher configuration; this scene talks to a table server instead.
    auto& scene = *GameManagerOffline::instace;
    // Changed before the socket is created, so that the connection is made under the new setting.
    scene.gameRunOnSdk = false;
    scene.socketConnection.CreateSocket();
    traffic.settle();
    EXPECT_TRUE(shows("reconnecting"));
    advance(2.1s); // the sign-up goes 2 s after the server's greeting
    traffic.settle();
    const auto signUps = sandbox.events("/ludo", "SIGNUP");
    ASSERT_EQ(signUps.size(), 1);
    // The sign-up packet holds nothing but "data", while the rejoin further down also carries
    // "metrics".
    EXPECT_THAT(signUps.first().keys, testing::ElementsAre("data"));
    const QJsonObject request = signUps.first().args[0]["data"].toObject();
    EXPECT_EQ(request["gameType"], "CLASSIC");
    EXPECT_TRUE(request["username"].toString().startsWith("Player"));
    EXPECT_EQ(request["entryFee"], 0);

    advance(3s);
    EXPECT_TRUE(log.has("Skipped a USER_TURN_START that does not fit the table"));
    // value(0) gives a null pointer for an empty list, so a table without tokens fails at the
    // assertion and does not crash the test.
    auto* first = engine().tokensOf(0).value(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->myLastBoxIndex, 0); // a six brings a token out onto its start
    EXPECT_EQ(textOf("place0Score"), "6");
    EXPECT_EQ(textOf("place2Name"), "Rex");
    EXPECT_FALSE(sees("BOT"));
    EXPECT_FALSE(shows("reconnecting"));
    picture("table server");

    // The server's side ends the connection, and the app must offer a retry.
    sandbox.dismissSockets("/ludo");
    traffic.settle();
    waitForItem("noInternetPanel");
    picture("lost");
    tap("retryConnection");
    traffic.settle();
    advance(1s);
    traffic.settle();
    const auto rejoins = sandbox.events("/ludo", "RECONNECTION");
    ASSERT_EQ(rejoins.size(), 1);
    // The rejoin has to name the room, or the server could not tell which table to restore.
    EXPECT_EQ(rejoins.first().args[0]["data"]["roomName"], "LUDO-T1");
    EXPECT_EQ(rejoins.first().args[0]["metrics"]["ctst"], "1678694306412");
    advance(1s);
    // The board must come from the server's answer and not from before the loss, when the token
    // stood on box 0 with 6 points; now it is on box 4 with 10.
    EXPECT_EQ(engine().tokensOf(0).value(0)->myLastBoxIndex, 4);
    EXPECT_TRUE(engine().placeView(2)->active);
    EXPECT_EQ(textOf("place0Score"), "10");
    EXPECT_FALSE(shows("noInternetPanel"));
    picture("rejoined");
}

} // namespace
