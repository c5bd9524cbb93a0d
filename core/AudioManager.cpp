/*
 * Plays effects through a set of reusable voices and the background track through one voice of its
 * own. The switches live in the preferences store; soundOn and musicOn are copies that
 * readSwitches takes again when the store reports a change, and the play methods test those
 * copies. While a scene holds the background, lentTo_ keeps the app's own track from starting.
 */
#include "core/AudioManager.h"

#include "core/CommonUtil.h"
#include "core/Configuration.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/platform/Preferences.h"

namespace {

const QString audioFolderPath = "Audio";

void storeSwitch(StoredText key, bool on) {
    key.set(on ? "on" : "");
    Preferences::Instance->flush();
}

} // namespace

AudioManager::AudioManager() : Service(this) {
    connect(Preferences::Instance, &Preferences::changed, this, &AudioManager::readSwitches);
    storeDefaults();
    // Needed even after the connect: when both defaults are already stored, nothing is written
    // here that could trigger a read. PlayBackgroundAudio then tests musicOn.
    readSwitches();
    PlayBackgroundAudio();
}

void AudioManager::storeDefaults() {
    for (const StoredText key : {Configuration::GetMusic, Configuration::GetSound}) {
        if (!Preferences::Instance->has(key.key))
            storeSwitch(key, true);
    }
}

// Any stored text other than "on" counts as off.
void AudioManager::readSwitches() {
    soundOn = Configuration::GetSound() == "on";
    musicOn = Configuration::GetMusic() == "on";
}

void AudioManager::setSound(bool on) {
    storeSwitch(Configuration::GetSound, on);
    if (!on)
        StopEffect();
}

void AudioManager::setMusic(bool on) {
    // Stored before anything starts, because PlayBackgroundAudio tests musicOn, which follows the
    // store.
    storeSwitch(Configuration::GetMusic, on);
    if (lentTrack_)
        lentTrack_(on);
    else if (on)
        PlayBackgroundAudio();
    else
        StopBackgroundAudio();
}

void AudioManager::PlayDiceSound() {
    Log::error("Play Dice Sound");
    PlayEffect("diceplay.mp3");
}

void AudioManager::PlaySlotReelSpin() {
    if (musicOn)
        PlayEffect("spin-sound-slot.wav");
}

void AudioManager::logAndPlay(const QString& fileName) {
    CommonUtil::CheckLog("Button::" + fileName);
    PlayEffect(fileName);
}

void AudioManager::PlayEffect(const QString& fileName) {
    if (!soundOn)
        return;
    // A voice whose file is still loading counts as busy, so a second effect cannot take its
    // source. With two voices busy, a third effect appends a third voice, which later effects
    // reuse.
    const auto idle = std::ranges::find(effectAudioSources, false, &Voice::busy);
    Voice& voice = idle != effectAudioSources.end() ? *idle : effectAudioSources.emplace_back();
    // SetEffectVolume reaches only the voices that exist when it is called, so a new one gets the
    // volume here.
    AudioUtil::SetVolume(*voice.source, effectVolume_);
    voice.loading = files_.LoadAndPlayAudio(audioFolderPath + '/' + fileName, *voice.source, false, true);
}

void AudioManager::StopEffect() {
    for (Voice& voice : effectAudioSources)
        voice.stop();
}

void AudioManager::PlayBackgroundAudio() {
    if (musicOn && !lentTo_)
        bgAudioSource.loading =
            files_.LoadAndPlayAudio(audioFolderPath + "/background.mp3", *bgAudioSource.source, true, true);
}

void AudioManager::StopBackgroundAudio() {
    bgAudioSource.stop();
}

// The scene pointer is only compared, never dereferenced. The track callback is kept but not
// called here, so the scene starts its own track.
void AudioManager::lendBackground(const QObject* scene, std::function<void(bool on)> track) {
    lentTo_ = scene;
    lentTrack_ = std::move(track);
    restarting_.cancel();
    StopBackgroundAudio();
}

void AudioManager::returnBackground(const QObject* scene) {
    // A scene's next copy may have taken the background before the old one gives it back.
    if (lentTo_ != scene)
        return;
    lentTo_ = nullptr;
    lentTrack_ = {};
    // A scene that loads itself afresh takes the background again as it is built, so the app's track waits
    // for that rather than sound for a moment in between.
    restarting_ = Clock::game().after(0s, [this] { PlayBackgroundAudio(); });
}

void AudioManager::SetBackgroundVolume(double volume) {
    AudioUtil::SetVolume(*bgAudioSource.source, volume);
}

void AudioManager::SetEffectVolume(double volume) {
    effectVolume_ = volume;
    for (Voice& voice : effectAudioSources)
        AudioUtil::SetVolume(*voice.source, volume);
}

void AudioManager::Voice::stop() {
    // The load ends first; otherwise it could finish later and start the source that was just
    // stopped.
    loading.stop();
    AudioUtil::StopAudio(*source);
}
