/*
 * Drives a `SoundMaster` on a clock that the tests advance, and compares its effects with a record
 * of clips started and clips still sounding. The fixture switches both preferences on and empties
 * that record before each test. Delays and fades therefore end at exact times, and `callbacks`
 * shows how many requests have reported back.
 */
#include "uikit/sound/SoundMaster.h"

#include "core/tests/CoreFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct KitSound : CoreFixture {
    KitSound() {
        preferences.set("sound", "on");
        preferences.set("music", "on");
        AudioManager::Instance->StopBackgroundAudio();
        sound.played.clear();
        master.Start();
    }

    static QString clip(const QString& name) { return assetFolder() + "/Audio/" + name; }

    SoundMaster master;
    int callbacks = 0;
    const SoundMaster::Callback count = [this] { ++callbacks; };
};

TEST_F(KitSound, MusicIsNotRestartedAndFadesOutWhenSwitchedOff) {
    master.SetMusicAndPlay(clip("background.mp3"));
    clock.advance(1s);
    master.PlayCurrentMusic();
    EXPECT_FALSE(clock.wantsFrames());

    preferences.set("music", "");
    master.SetMusicAndPlay(clip("win.mp3"));
    // The fade-out lasts one second: the old track still sounds at 0.9 s and is gone at 1.0 s.
    // With music off, win.mp3 does not start, so `played` keeps its single entry.
    clock.advance(0.9s);
    EXPECT_THAT(sound.playing, ElementsAre("background.mp3"));
    clock.advance(0.1s);
    EXPECT_THAT(sound.playing, IsEmpty());
    EXPECT_THAT(sound.played, ElementsAre("background.mp3"));
}

TEST_F(KitSound, TheEleventhEffectIsDroppedAndCallsBackAtOnce) {
    // Ten delayed clips hold the sources while they still wait, so the eleventh is refused on
    // request: 1 callback now, 10 more once the others have played.
    for (int index = 0; index < 11; ++index)
        master.PlayClip(0.5s, clip("win.mp3"), count);
    EXPECT_EQ(callbacks, 1);
    EXPECT_THAT(sound.played, IsEmpty());
    clock.advance(1.5s);
    EXPECT_EQ(sound.played.size(), 10);
    EXPECT_EQ(callbacks, 11);
}

TEST_F(KitSound, ALoopPlaysUntilItIsStoppedAndThenFreesItsSource) {
    // Two loops use up both sources, so lost.mp3 can sound only if `StopClips` gave one back.
    master.audioSourcesMaxCount = 2;
    master.PlayClip(0s, true, clip("ticking.wav"));
    master.PlayClip(0s, true, clip("win.mp3"));
    clock.advance(5s);
    master.StopClips(clip("win.mp3"));
    master.PlayClip(0s, clip("lost.mp3"), count);
    EXPECT_THAT(sound.playing, ElementsAre("ticking.wav", "lost.mp3"));
    master.StopAllClip(false);
    EXPECT_THAT(sound.playing, IsEmpty());
    EXPECT_EQ(callbacks, 1);
}

TEST_F(KitSound, AMissingClipCallsBackButNothingDoesWithTheSoundOff) {
    master.PlayClip(0s, clip("missing.wav"), count);
    EXPECT_EQ(callbacks, 1);
    preferences.set("sound", "");
    master.PlayClip(0s, clip("win.mp3"), count);
    // Going past any delay shows that the second request was discarded with its callback: the
    // count stays at the 1 from the missing clip.
    clock.advance(2s);
    EXPECT_EQ(callbacks, 1);
    EXPECT_THAT(sound.played, IsEmpty());
}

TEST_F(KitSound, AClipWithoutALoopFlagOrCallbackSoundsAsTheButtonClick) {
    master.PlayClip(1.5s, clip("win.mp3"));
    EXPECT_THAT(sound.played, ElementsAre("button-click.wav"));
}

} // namespace
