/*
 * Checks the kit's number and list helpers by direct calls, and its QML controls by building small
 * scenes in a window on the fixture's fake services. A scene test passes QML to `show`, looks
 * items up by `objectName`, drives them with the mouse or with `wait`, and reads their properties
 * back. What a scene reads as it is built, such as stored preferences, has to be in place before
 * `show`.
 */
#include "uikit/helpers/CollectionExtension.h"
#include "uikit/helpers/ColorFlasher.h"
#include "uikit/helpers/MathTs.h"
#include "uikit/tests/QmlFixture.h"
#include "uikit/windows/GuiController.h"

namespace {

using testing::ElementsAre;

TEST(KitMaths, RoundsHalvesToEvenAndClampsOnlyNarrowNumbers) {
    EXPECT_EQ(MathTs::Lerp(1, 6, 0.5), 3);
    EXPECT_EQ(MathTs::Lerp(1, 8, 0.5), 5);
    // A share of 2 lies beyond the end: `int` stops at 10, while `long long` runs on to 20.
    EXPECT_EQ(MathTs::Lerp(0, 10, 2), 10);
    EXPECT_EQ(MathTs::Lerp(0LL, 10LL, 2), 20);
    EXPECT_DOUBLE_EQ(MathTs::GetFullAngleOX({0, -1}), 270);
    EXPECT_EQ(CollectionExtension::Sum({}), 0);
    EXPECT_EQ(CollectionExtension::Sum({5, -7}), -2);
    EXPECT_EQ(PrintData::BufTostring(QList{1, 2, 3, 4, 5, 6}, 3, 2), "1 2 3\n4 5 6");
}

using KitBehaviours = QmlFixture;

TEST_F(KitBehaviours, AFlasherPutsBackWhatItFound) {
    show(R"(Rectangle { objectName: "lamp"; color: "red"; opacity: 0.8 })");
    QQuickItem* lamp = find("lamp");
    ColorFlasher flasher({lamp}, 1s);
    flasher.Flashing(Qt::white, Qt::blue);
    // One and a half periods in, the second colour is fully reached; half a period likewise takes
    // the opacity to 0 below.
    wait(1.5s);
    EXPECT_EQ(lamp->property("color"), QColor(Qt::blue));
    flasher.FlashingAlpha();
    wait(0.5s);
    EXPECT_NEAR(lamp->opacity(), 0, 1e-6);
    // The values restored are those from before the first flash, not the blue that was showing
    // when the second one started.
    flasher.Cancel();
    EXPECT_EQ(lamp->property("color"), QColor(Qt::red));
    EXPECT_EQ(lamp->opacity(), 0.8);
}

TEST_F(KitBehaviours, ALatchedButtonLooksPressedExceptUnderTheFinger) {
    show(R"(LatchedButton { objectName: "auto"; latched: true })");
    QQuickItem* button = find("auto");
    EXPECT_EQ(button->property("down"), true);
    // Press and release are sent apart, not through `tap`, because the inverted look exists only
    // between them.
    QTest::mousePress(&window, Qt::LeftButton, {}, centreOf("auto"));
    EXPECT_EQ(button->property("down"), false);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, centreOf("auto"));
    button->setProperty("latched", false);
    EXPECT_EQ(button->property("down"), false);
}

TEST_F(KitBehaviours, ACopyIsCentredAndLivesForItsTime) {
    show(R"(
        id: scene
        property Component coin: Item { objectName: "coin"; width: 40; height: 20 }
        Creator { id: creator }
        Component.onCompleted: creator.instantiatePrefabAtPosition(coin, scene, Qt.point(100, 100), 0, 2))");
    // The point given is the copy's centre, so its top left corner lies at (80, 90).
    EXPECT_EQ(centreOf("coin"), QPoint(100, 100));
    // Besides moving the clock, `wait` delivers deferred deletions; an item merely queued for
    // deletion would still be found.
    wait(2s);
    EXPECT_FALSE(find("coin"));
}

TEST_F(KitBehaviours, ButtonsOpenTheirPagesAndWindowsAndTurnTheCarousel) {
    show(R"(
        Row {
            RateUsButton { objectName: "rate" }
            SupportButton { objectName: "support"; supportUrl: "https://site.test/help" }
            ToggleButton { objectName: "toggle"; onClickEvent: opener.show() }
            GuiSlider { objectName: "slides"; width: 300; height: 100; Item {} Item {} Item {} }
        }
        ShowRandomGuiPopUp { id: opener; popUps: Component { PopUpsController {} } }
        GuiController { anchors.fill: parent })");
    for (const char* name : {"rate", "support", "slidesPrevious", "toggle"})
        tap(name);
    wait(1s);
    EXPECT_THAT(device.openedUrls, ElementsAre("https://site.test/help"));
    // One step back from the first of three slides wraps round to the last, index 2.
    EXPECT_EQ(find("slides")->property("current"), 2);
    EXPECT_FALSE(GuiController::Instance->HasNoPopUp());
}

TEST_F(KitBehaviours, ASceneStartsItsTrackAndShowsTheStoredState) {
    preferences.set("music", "on");
    preferences.set("ts_soundon", "0");
    preferences.set("ts_volume", "0.25");
    // The match below is exact, so anything played before the scene is built must not count.
    sound.played.clear();
    show(R"(
        SoundMaster {}
        StartMusic { startClip: ")" +
         assetFolder().toUtf8() + R"(/Audio/win.mp3" }
        GUIMusicSoundButtonBehavior { objectName: "sound" }
        VolumeController {})");
    EXPECT_THAT(sound.played, ElementsAre("win.mp3"));
    EXPECT_EQ(find("sound")->property("text"), "Off");
    EXPECT_EQ(find("volumeSlider")->property("value"), 0.25);
}

TEST_F(KitBehaviours, LayoutFollowsTheScreensShape) {
    show(R"(
        SceneScaler { objectName: "scaler"; baseRatio: 32 / 9 }
        AutoOffset { objectName: "offset"; baseRatio: 12 / 9; lerpRatio: 20 / 9; lerpOffset: Qt.point(80, 0) })");
    // The window is 16:9, halfway from 12:9 to 20:9, so half of the 80 offset applies. The scaler
    // gives (16 / 9) / (32 / 9) = 0.5.
    EXPECT_EQ(centreOf("offset"), QPoint(40, 0));
    EXPECT_DOUBLE_EQ(find("scaler")->scale(), 0.5);
}

TEST_F(KitBehaviours, TheRestBuildWithoutWarnings) {
    // Building is most of the test, since the fixture turns any QML warning into a failure.
    show(R"(
        id: scene
        GameMenuButtonBeh { checked: true; LockButton { level: 2 } MenuButtonTransition {} }
        ProgressSlider { fillAmount: 0.5 }
        Rectangle { FlashColorComponent { toColor: "red" } }
        ObjectToggle { target: scene; Component.onCompleted: setActiveAfter(1, false) }
        PrefabInstantiator { prefab: Item {} Component.onCompleted: instantiate() }
        Creator { id: creator }
        Component.onCompleted: creator.createSpriteAtPosition(scene, "kit/rule", Qt.point(5, 5), 1))");
    wait(1s);
    EXPECT_FALSE(root->isVisible());
}

} // namespace
