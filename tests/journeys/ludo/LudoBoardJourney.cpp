#include "engine/platform/Preferences.h"
#include "games/ludo/GameManagerOffline.h"
#include "tests/driver/Journey.h"

namespace {

using Phase = LudoNumberGsNewOffline::Phase;

/// The board around the rules: its turn, the colours' info, the online lobby and the music.
class LudoBoard : public Journey {
protected:
    LudoNumberGsNewOffline& engine() { return GameManagerOffline::instace->engine; }

    void enterDashboard() {
        enterLobby(1000);
        tap("tileLudo");
        waitForScene("MenuScene");
        waitForItem("cashButton");
    }

    void startMatch(const QString& mode, int players) {
        tap("cashButton");
        tap("mode" + mode);
        tap("players" + QString::number(players));
        tap("fee10");
    }

    /// Rolls and moves for the own seat whenever it is asked to.
    void act() {
        if (engine().currentSeat() != 0 || engine().resultShown)
            return;
        if (engine().placeView(0)->dieEnabled)
            return tap("die0");
        if (engine().phase == Phase::Choosing)
            for (auto* token : engine().tokensOf(0))
                if (token->highlighted)
                    return tap(QString("token0_%1").arg(token->cookieStaticIndex));
    }

    /// The background tracks that sound now: the app's and Ludo's.
    QStringList tracks() const {
        QStringList playing = sound.playing;
        playing.removeIf([](const QString& name) { return name != "background.mp3" && name != "music.wav"; });
        return playing;
    }
};

TEST_F(LudoBoard, TheOnlineLobbyOnlyShowsItsChoiceOfPlayers) {
    enterDashboard();
    tap("cashButton");
    picture("modes");
    tap("modeONLINE");
    waitForItem("onlineLobbyTitle");
    advance(0.3s);
    EXPECT_GT(find("onlinePlayers2")->height(), find("onlinePlayers4")->height());
    tap("onlinePlayers4");
    advance(0.3s);
    EXPECT_GT(find("onlinePlayers4")->height(), find("onlinePlayers2")->height());
    picture("online lobby");
    // Nothing here starts a match, and the mode chosen before stays.
    EXPECT_FALSE(shows("fee10"));
    EXPECT_FALSE(shows("passAndPlay"));
    EXPECT_EQ(GameManagerOffline::instace->dashBoardManager.gameModeName, "CLASSIC");
    tap("onlineBack");
    waitForItem("modeDICE");
    EXPECT_FALSE(shows("onlineLobbyTitle"));

    // The header's way back leads to the modes as well.
    tap("modeONLINE");
    tap("ludoExit");
    waitForItem("modeONLINE");
    EXPECT_FALSE(GameManagerOffline::instace->boardShown);
}

TEST_F(LudoBoard, TheInfoButtonsShrinkAfterEachTurnStartAndTheBoardTurnsWithEachPlaceBesideItsYard) {
    enterDashboard();
    Seconds turnStarted{};
    QObject::connect(&engine(), &LudoNumberGsNewOffline::turnStarted, [&] { turnStarted = clock.now(); });
    startMatch("CLASSIC", 4);
    waitFor("the own first turn", [&] { return engine().placeView(0)->dieEnabled.value(); });
    for (int place = 0; place < 4; ++place)
        EXPECT_TRUE(shows(QString("place%1Info").arg(place)));
    advance(turnStarted + 1.9s - clock.now());
    EXPECT_TRUE(shows("place0Info"));
    picture("info buttons");
    advance(turnStarted + 2.6s - clock.now());
    for (int place = 0; place < 4; ++place)
        EXPECT_FALSE(shows(QString("place%1Info").arg(place)));

    // The own turn waits for its roll, so every token is still in its yard.
    const QPointF middle = QPointF(window().width(), window().height()) / 2;
    const auto yardOf = [&](int place) {
        QPointF sum;
        for (int token = 0; token < 4; ++token)
            sum += centreOf(find(QString("token%1_%2").arg(place).arg(token)));
        return sum / 4;
    };
    for (int turns = 0; turns <= 3; ++turns) {
        for (int place = 0; place < 4; ++place) {
            const QPointF panel = centreOf(find(QString("place%1").arg(place)));
            const QPointF yard = yardOf(place);
            EXPECT_EQ(panel.x() < middle.x(), yard.x() < middle.x()) << place << " after " << turns;
            EXPECT_EQ(panel.y() < middle.y(), yard.y() < middle.y()) << place << " after " << turns;
            for (int other = 0; other < 4; ++other)
                EXPECT_LE(QLineF(panel, yard).length(), QLineF(panel, yardOf(other)).length())
                    << place << " is nearer the yard of " << other << " after " << turns;
        }
        if (turns > 0)
            picture(QString("turned %1").arg(turns));
        if (turns < 3) {
            tap("rotateBoard");
            advance(0.3s);
        }
    }
    EXPECT_TRUE(GameManagerOffline::instace->boardRotate.isRotate);

    // Each place's button opens its colour's panel, once the next turns have brought the buttons back.
    for (int place = 0; place < 4; ++place) {
        const QString colour = QStringList{"green", "blue", "yellow", "red"}[place];
        waitFor("the info button", [&] {
            act();
            return shows(QString("place%1Info").arg(place));
        });
        EXPECT_LT(clock.now() - turnStarted, 2.5s);
        const Seconds shown = clock.now();
        tap(QString("place%1Info").arg(place));
        waitForItem(colour + "InfoPanel");
        EXPECT_LT(clock.now() - shown, 2s);
        EXPECT_EQ(textOf(colour + "InfoLine0"),
                  engine().placeView(place)->userName + " plays " + colour + ".");
        if (place == 0) {
            advance(0.5s);
            picture("green info");
        }
        tap(colour + "InfoClose");
        waitUntilGone(colour + "InfoPanel");
    }
}

TEST_F(LudoBoard, OneBackgroundTrackPlaysThroughAMatchAndTheLobbyGetsItsOwnBack) {
    enterLobby(1000);
    EXPECT_EQ(tracks(), QStringList{"background.mp3"});
    tap("tileLudo");
    waitForScene("MenuScene");
    waitForItem("cashButton");
    EXPECT_EQ(tracks(), QStringList{"music.wav"});

    startMatch("NUMBER", 2);
    waitFor("the first turn", [&] { return engine().phase != Phase::Countdown; });
    // The board's knob silences the track that plays, and brings back that one alone.
    tap("musicToggle");
    EXPECT_TRUE(tracks().isEmpty());
    EXPECT_EQ(Preferences::Instance->text("music", "absent"), "");
    tap("musicToggle");
    EXPECT_EQ(tracks(), QStringList{"music.wav"});
    waitFor(
        "the result",
        [&] {
            EXPECT_EQ(tracks(), QStringList{"music.wav"});
            act();
            return engine().resultShown.value();
        },
        900s);
    advance(0.5s);
    // The scene loads afresh for the next match, and the app's track does not come back in between.
    const auto appTrackStarts = sound.played.count("background.mp3");
    tap("resultExit");
    waitForItem("cashButton");
    EXPECT_EQ(tracks(), QStringList{"music.wav"});
    EXPECT_EQ(sound.played.count("background.mp3"), appTrackStarts);

    // The dashboard's switch keeps its own key.
    tap("ludoSettings");
    tap("musicSwitch");
    EXPECT_TRUE(tracks().isEmpty());
    EXPECT_EQ(Preferences::Instance->text("isMusic"), "Off");
    EXPECT_EQ(Preferences::Instance->text("music"), "on");
    tap("musicSwitch");
    EXPECT_EQ(tracks(), QStringList{"music.wav"});
    tap("ludoSettingsPopUpClose");
    waitUntilGone("ludoSettingsPopUpPanel");

    tap("ludoExit");
    waitForScene("HomePage.trelo");
    EXPECT_EQ(tracks(), QStringList{"background.mp3"});
}

} // namespace
