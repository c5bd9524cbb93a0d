/*
 * Checks scene loading, game entry, the back key and the download text without a window. The fake
 * scenes record what was opened in `scenes.history`, and the manual clock decides how far a load,
 * its slider and its delays have come, so the order of advances and expectations matters.
 */
#include "uikit/navigation/Download.h"
#include "uikit/navigation/GameSelection.h"
#include "uikit/navigation/SceneHelpers.h"
#include "uikit/tests/KitFixture.h"

namespace {

using testing::ElementsAre;
using Navigation = KitFixture;

TEST_F(Navigation, AnInstantSceneStillFillsTheSliderAndPausesASecond) {
    QList<double> values;
    bool completed = false;
    kit.sceneLoader.LoadDynamicScene(
        "A.trelo", [&](double value) { values += value; }, [&] { completed = true; });
    // The scene opens before the clock moves at all; only the slider and the completion take time.
    EXPECT_THAT(scenes.history, ElementsAre("A.trelo"));
    clock.advance(1.2s);
    EXPECT_EQ(values.size(), 25);
    EXPECT_TRUE(kit.sceneLoader.loading);
    clock.advance(0.05s);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(kit.sceneLoader.loading);
}

TEST_F(Navigation, ASlowLoadSlowsTheSliderAndABuiltInSceneWaitsForIt) {
    scenes.loadTime = 4s;
    double slider = 0;
    kit.sceneLoader.LoadScene("Slow", [&](double value) { slider = value; });
    clock.advance(0.3s);
    EXPECT_LT(slider, 0.99);
    clock.advance(4.5s);
    EXPECT_EQ(slider, 1);
    // At 4.8 s the slider is full, yet the scene opens only after a further wait.
    EXPECT_TRUE(scenes.history.isEmpty());
    clock.advance(0.5s);
    EXPECT_THAT(scenes.history, ElementsAre("Slow"));
}

TEST_F(Navigation, OnlyTheFirstLudoEntryShowsTheSplash) {
    GameSelection::OpenLudo();
    GameSelection::OpenLudo();
    EXPECT_THAT(scenes.history, ElementsAre("LoginSplash", "MenuScene"));
    EXPECT_THAT(toasts, ElementsAre("Loading..."));
}

TEST_F(Navigation, TheHelperOpensOnlyTheLobby) {
    SceneLoadHelper helper;
    helper.LoadSceneByIndex(1);
    helper.autoLoad = true;
    helper.autoLoadDelay = 2;
    helper.autoLoadSceneIndex = 2;
    helper.Start();
    // Still empty for two reasons: index 1 opens nothing, and index 2 is waiting out its delay.
    EXPECT_TRUE(scenes.history.isEmpty());
    clock.advance(2s);
    EXPECT_THAT(scenes.history, ElementsAre("HomePage.trelo"));
}

TEST_F(Navigation, TheBackKeyGoesToItsNewestClaimThenToTheStartUpThenOut) {
    scenes.activate("HomePage.trelo");
    QStringList heard;
    {
        BackKey popUp;
        const BackKey screen;
        QObject::connect(&screen, &BackKey::pressed, [&] { heard += "screen"; });
        QObject::connect(&popUp, &BackKey::pressed, [&] { heard += "pop-up"; });
        for (const bool open : {false, true, false}) {
            // `popUp` was constructed first, yet it wins once enabled: a claim's age counts from
            // its enabling. Disabling it hands the key back to `screen`.
            popUp.enabled = open;
            emit device.backPressed();
        }
    }
    EXPECT_THAT(heard, ElementsAre("screen", "pop-up", "screen"));

    // Both claims ended with the block above, so the key now falls to the scenes.
    emit device.backPressed();
    EXPECT_EQ(scenes.current(), "Loading");
    EXPECT_FALSE(device.hasQuit);
    emit device.backPressed();
    EXPECT_TRUE(device.hasQuit);
}

TEST(DownloadText, RoundsHalvesToTheEvenPercent) {
    // Both shares are exact in binary, so 12.5 and 37.5 are true halves.
    EXPECT_EQ(Download::progressText(0.125), "Downloading.. 12%");
    EXPECT_EQ(Download::progressText(0.375), "Downloading.. 38%");
}

} // namespace
