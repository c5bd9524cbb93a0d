/*
 * Connects a scene's objects to its `SoundMaster`, checking for null because a scene may have
 * none. Requests go one way, and `SoundGUIController` mirrors the master's state back for QML.
 */
#include "uikit/sound/SoundBehaviours.h"

void StartMusic::Start() {
    if (SoundMaster::Instance)
        SoundMaster::Instance->SetMusicAndPlay(startClip);
}

void StartSound::Start() {
    if (SoundMaster::Instance)
        SoundMaster::Instance->PlayClip(Seconds(delay.value()), startClip);
}

void PlaySound::playClip() {
    if (SoundMaster::Instance)
        SoundMaster::Instance->PlayClip(Seconds(delay.value()), clip);
}

void SoundGUIController::Start() {
    const SoundMaster* master = SoundMaster::Instance;
    if (!master)
        return;
    // One signal is enough for all four values, because `loadSettings` has set them all before it
    // emits.
    const auto follow = [this, master] {
        soundOn = master->SoundOn;
        musicOn = master->MusicOn;
        volume = master->Volume;
        musicVolume = master->VolumeMusic;
    };
    // The master may start before or after this object, and its state changes only then.
    connect(master, &SoundMaster::ChangeSoundOnEvent, this, follow);
    follow();
}
