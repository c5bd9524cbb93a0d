#include "core/tests/CoreFixture.h"

namespace {

using testing::ElementsAre;
using Audio = CoreFixture;

TEST_F(Audio, AFreshInstallHasBothSwitchesOnAndEachGovernsItsOwnSounds) {
    EXPECT_THAT(sound.playing, ElementsAre("background.mp3"));
    core.audio.setMusic(false);
    // Only the win sound is heard below, so the reel spin follows the music switch and not the
    // sound switch.
    core.audio.PlaySlotReelSpin();
    core.audio.PlayWinSound();
    EXPECT_THAT(sound.playing, ElementsAre("win.mp3"));
    // Off is stored as an empty text; a removed key would give "absent".
    EXPECT_EQ(preferences.text("music", "absent"), "");

    core.audio.setSound(false);
    core.audio.setMusic(true);
    core.audio.PlayWinSound();
    EXPECT_THAT(sound.playing, ElementsAre("background.mp3"));
}

TEST_F(Audio, ALoadingSourceIsBusyAndAnIdleOneIsReused) {
    sound.loadTime = 0.1s;
    core.audio.PlayWinSound();
    // The first source is still loading. If it did not count as busy, this effect would take it
    // over and win.mp3 would be lost.
    core.audio.PlayLoseSound();
    clock.advance(0.1s);
    EXPECT_THAT(sound.playing, ElementsAre("background.mp3", "win.mp3", "lost.mp3"));

    clock.advance(2s);
    const auto before = std::pair(sound.sources, sound.loads);
    core.audio.PlayWinSound();
    EXPECT_EQ(std::pair(sound.sources, sound.loads), before);
}

TEST_F(Audio, AnEffectStoppedWhileLoadingNeverStarts) {
    sound.loadTime = 0.1s;
    core.audio.PlaneTakeOff();
    core.audio.StopEffect();
    clock.advance(0.5s);
    EXPECT_THAT(sound.played, ElementsAre("background.mp3"));
}

TEST_F(Audio, ASceneWithItsOwnTrackHoldsTheMusicSwitchUntilItHandsTheBackgroundBack) {
    QObject scene, reloaded;
    QList<bool> asked;
    core.audio.lendBackground(&scene, [&](bool on) { asked += on; });
    EXPECT_TRUE(sound.playing.isEmpty());
    core.audio.setMusic(false);
    core.audio.setMusic(true);
    AudioUtil::StopAllAudio();
    // The scene hears of the two switch changes only, not of the lending or of StopAllAudio.
    EXPECT_EQ(asked, QList<bool>({false, true}));
    EXPECT_TRUE(sound.playing.isEmpty());

    // A scene loading afresh gives the background back and takes it again at once: the app's track keeps
    // silent in between. A copy that gives it back late changes nothing.
    core.audio.returnBackground(&scene);
    core.audio.lendBackground(&reloaded, [&](bool on) { asked += on; });
    // The first scene no longer holds the background, so its return must not start the app's
    // track.
    core.audio.returnBackground(&scene);
    clock.advance(1s);
    EXPECT_THAT(sound.played, ElementsAre("background.mp3"));
    core.audio.returnBackground(&reloaded);
    // The track resumes from the clock, not inside returnBackground, which leaves a reloading
    // scene time to take it again.
    clock.advance(0s);
    EXPECT_THAT(sound.playing, ElementsAre("background.mp3"));
    core.audio.setMusic(false);
    EXPECT_EQ(asked.size(), 2);
    EXPECT_TRUE(sound.playing.isEmpty());
}

TEST_F(Audio, EveryNamedEffectHasItsFile) {
    const QMetaObject& type = AudioManager::staticMetaObject;
    for (int index = type.methodOffset(); index < type.methodCount(); ++index) {
        // Capitalised names mark the effects, so a new one is played here without being listed.
        if (const QMetaMethod method = type.method(index); std::isupper(method.name()[0]))
            method.invoke(&core.audio);
    }
    // The 21 distinct files include background.mp3, which plays from the start.
    EXPECT_EQ(QSet(sound.played.begin(), sound.played.end()).size(), 21);
    core.audio.PlayEffect("none.wav");
    EXPECT_EQ(log.errors.filter("Error loading audio file:").size(), 1);
}

} // namespace
