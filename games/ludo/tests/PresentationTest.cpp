#include "engine/platform/Preferences.h"
#include "games/ludo/GameManagerOffline.h"
#include "uikit/tests/KitFixture.h"

#include <QResource>
#include <QTransform>

namespace {

using testing::ElementsAre;

class Presentation : public KitFixture {
protected:
    // The game's sounds come in its pack, which the app mounts before the scene opens.
    Presentation() {
        logIn("1000.00");
        QResource::registerResource(pack, "/art/Ludo");
    }
    ~Presentation() override { QResource::unregisterResource(pack, "/art/Ludo"); }

    void start() {
        manager = std::make_unique<GameManagerOffline>();
        manager->Start();
    }

    /// A paid match of four, up to the start of the own first turn.
    void startOwnTurn() {
        start();
        auto& board = manager->dashBoardManager;
        board.ClickOnGameModeButton("CLASSIC");
        board.ClickOnPlayerButton(4);
        board.ClickOnPLayButton(10);
        waitForOwnTurn();
    }

    void waitForOwnTurn() {
        for (int step = 0; step < 600 && !manager->engine.placeView(0)->dieEnabled; ++step)
            clock.advance(0.05s);
        ASSERT_TRUE(manager->engine.placeView(0)->dieEnabled);
    }

    const QString pack = assetFolder() + "/builtin/Ludo.rcc";
    std::unique_ptr<GameManagerOffline> manager;
};

TEST_F(Presentation, LudoPlaysOneTrackThatBothMusicSwitchesGovernAndLeavingGivesTheAppItsOwnBack) {
    EXPECT_THAT(sound.playing, ElementsAre("background.mp3"));
    start();
    EXPECT_THAT(sound.playing, ElementsAre("music.wav"));

    // The board's knob: the app's switch, over Ludo's track.
    core.audio.setMusic(false);
    EXPECT_TRUE(sound.playing.isEmpty());
    EXPECT_EQ(preferences.text("music", "absent"), "");
    core.audio.setMusic(true);
    EXPECT_THAT(sound.playing, ElementsAre("music.wav"));

    // The dashboard's switch keeps its own key, and the knob starts nothing while it is off.
    auto& board = manager->dashBoardManager;
    board.MusicOffBtn();
    EXPECT_TRUE(sound.playing.isEmpty());
    EXPECT_EQ(preferences.text("isMusic"), "Off");
    EXPECT_EQ(preferences.text("music"), "on");
    core.audio.setMusic(false);
    core.audio.setMusic(true);
    EXPECT_TRUE(sound.playing.isEmpty());
    board.MusicOnBtn();
    EXPECT_THAT(sound.playing, ElementsAre("music.wav"));

    manager.reset();
    clock.advance(0s);
    EXPECT_THAT(sound.playing, ElementsAre("background.mp3"));
}

TEST_F(Presentation, EachTurnOfTheBoardTakesEveryPlaceToTheCornerOfItsYard) {
    start();
    auto& rotate = manager->boardRotate;
    for (int turns = 0; turns < 4; ++turns) {
        // Where each yard stands on the screen once the board has turned, about the board's middle.
        QTransform turned;
        turned.translate(7.5, 7.5).rotate(rotate.rotation).translate(-7.5, -7.5);
        for (int place = 0; place < 4; ++place) {
            const QPointF yard =
                turned.map((LudoBoard::yardSpot(place, 0) + LudoBoard::yardSpot(place, 3)) / 2);
            const bool left = yard.x() < 7.5, top = yard.y() < 7.5;
            const int corner = left ? (top ? 1 : 0) : (top ? 2 : 3);
            EXPECT_EQ(rotate.corners.value().value(place), corner) << "place " << place << " after " << turns;
        }
        rotate.ClickOnRotateBtn();
    }
    EXPECT_FALSE(rotate.isRotate);
    EXPECT_EQ(rotate.rotation, 0);
}

TEST_F(Presentation, InfoButtonsShrinkTwoSecondsAfterEachTurnStartAndEachColourOpensItsPanel) {
    startOwnTurn();
    auto& ui = manager->LudoNumberUiManager;
    // The own turn waits for the roll, so no other turn starts meanwhile.
    clock.advance(1.8s);
    EXPECT_TRUE(ui.infoButtonsShown);
    clock.advance(0.3s);
    EXPECT_FALSE(ui.infoButtonsShown);
    // They come back with the next turn, whoever's it is.
    manager->DiceAnimation(0);
    for (int step = 0; step < 400 && !ui.infoButtonsShown; ++step) {
        if (manager->engine.phase == LudoNumberGsNewOffline::Phase::Choosing)
            for (auto* token : manager->engine.tokensOf(0))
                if (token->highlighted)
                    manager->tapToken(token);
        clock.advance(0.05s);
    }
    EXPECT_TRUE(ui.infoButtonsShown);

    manager->CheckColor("blue");
    const QList<std::pair<void (LudoNumberUiManagerOffline::*)(), QString>> opens{
        {&LudoNumberUiManagerOffline::GreenInfoBtn, "Green"},
        {&LudoNumberUiManagerOffline::BlueInfoBtn, "Blue"},
        {&LudoNumberUiManagerOffline::YellowInfoBtn, "Yellow"},
        {&LudoNumberUiManagerOffline::RedInfoBtn, "Red"},
    };
    for (int colour = 0; colour < 4; ++colour) {
        (ui.*opens[colour].first)();
        EXPECT_EQ(ui.infoColour, colour);
        EXPECT_EQ(ui.infoTitle, opens[colour].second);
        // With blue at place 0, each colour belongs to the place one on from the last.
        const QString holder = manager->engine.placeView((colour + 3) % 4)->userName;
        EXPECT_TRUE(ui.infoLines.value().value(0).startsWith(holder + " plays "))
            << ui.infoLines.value().value(0);
    }
    ui.GreenCloseBtn(); // another colour's close leaves the panel
    EXPECT_EQ(ui.infoColour, 3);
    ui.RedCloseBtn();
    EXPECT_EQ(ui.infoColour, -1);
}

} // namespace
