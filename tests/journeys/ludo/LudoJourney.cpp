#include "engine/platform/Preferences.h"
#include "games/ludo/GameManagerOffline.h"
#include "tests/driver/Journey.h"
#include "uikit/navigation/GameSelection.h"

namespace {

using Phase = LudoNumberGsNewOffline::Phase;

class Ludo : public Journey {
protected:
    LudoNumberGsNewOffline& engine() { return GameManagerOffline::instace->engine; }
    DashBoardManagerOffline& dashboard() { return GameManagerOffline::instace->dashBoardManager; }

    /// Opens Ludo as the lobby's tile does: the splash first, then the dashboard.
    void enterDashboard(double wallet = 1000) {
        launchInto("HomePage.trelo", wallet);
        GameSelection::OpenLudo();
        waitForScene("LoginSplash");
        waitForScene("MenuScene");
        waitForItem("cashButton");
    }

    void chooseLobby(const QString& mode, int players) {
        tap("cashButton");
        tap("mode" + mode);
        tap("players" + QString::number(players));
    }

    /// Taps the die and the tokens for every human seat until the result shows.
    void playToResult(Seconds limit = 900s) {
        const Seconds begun = clock.now();
        while (!engine().resultShown) {
            ASSERT_LT(clock.now() - begun, limit) << "the match did not end";
            const int seat = engine().currentSeat();
            const int place = engine().placeOf(seat);
            if (engine().isHuman(seat) && engine().placeView(place)->dieEnabled) {
                tap("die" + QString::number(place));
            } else if (engine().isHuman(seat) && engine().phase == Phase::Choosing) {
                for (auto* token : engine().tokensOf(seat))
                    if (token->highlighted) {
                        tap(QString("token%1_%2").arg(token->place).arg(token->cookieStaticIndex));
                        break;
                    }
            } else {
                advance(0.1s);
            }
        }
        advance(0.5s);
    }

    /// Puts seat 0 near the end: three tokens home and one a few cells short.
    void nearTheEnd(int last = 52) {
        const auto own = engine().tokensOf(0);
        for (auto* token : own) {
            token->myLastBoxIndex = token == own.last() ? last : LudoBoard::home;
            token->hidden = token != own.last();
        }
        own.last()->spot = engine().cellPoint(own.last()->place, last);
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
    EXPECT_EQ(dashboard().chips, 990);
    EXPECT_EQ(Preferences::Instance->integer("Totalchips"), 990);
    EXPECT_EQ(Preferences::Instance->integer("gamePlayed"), 1);
    advance(1.5s);
    picture("countdown");
    waitFor("the first turn", [&] { return engine().phase == Phase::Waiting; });
    EXPECT_TRUE(sees("BOT"));
    picture("first turn");

    nearTheEnd();
    playToResult();
    picture("result");
    EXPECT_EQ(engine().ownResult, "win");
    EXPECT_EQ(dashboard().chips, 1010);
    EXPECT_EQ(Preferences::Instance->integer("gameWon"), 1);
    // The rows show the real scores.
    EXPECT_EQ(textOf("resultScore0"), QString::number(engine().scoreOf(0)));
    EXPECT_GT(engine().scoreOf(0), 0);
    EXPECT_EQ(textOf("resultAmount0"), "₹20");

    tap("resultExit");
    waitForScene("LudoClassicModeOffline");
    waitForItem("cashButton");
    // A fresh dashboard takes its chips from the wallet again.
    EXPECT_EQ(textOf("chips"), "1,000");
}

TEST_F(Ludo, TooFewChipsKeepTheLobbyAndShowTheAlert) {
    enterDashboard(5.75);
    EXPECT_EQ(textOf("chips"), "5");
    chooseLobby("DICE", 4);
    tap("fee10");
    waitForItem("balanceAlert");
    picture("too few chips");
    EXPECT_TRUE(shows("lobbyTitle"));
    EXPECT_EQ(dashboard().chips, 5);
}

} // namespace
