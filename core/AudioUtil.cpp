/*
 * Resolves a file name to an address, takes the clip from the cache or waits for it to load, then
 * gives the source its clip and loop flag before starting it.
 */
#include "core/AudioUtil.h"

#include "core/AudioManager.h"
#include "engine/Assets.h"
#include "engine/Log.h"

// The name is taken by value because it is read again after the wait.
Task<> AudioUtil::LoadAndPlayAudio(QString fileName, AudioSource& source, bool loop, bool playSound) {
    const QString address = Assets::Instance->path(fileName);
    if (!audioClipCache.contains(address)) {
        const auto clip = co_await attempt(Sound::Instance->load(address));
        if (!clip) {
            Log::error("Error loading audio file:" + address + " ERROR : " + clip.error);
            co_return;
        }
        // Only a loaded clip is kept, so a file that failed is tried again on the next call.
        audioClipCache.insert(address, *clip);
    }
    AssignAudioClip(source, audioClipCache.value(address));
    source.loop = loop;
    if (playSound)
        StartAudio(source);
    if (fileName.contains("plane-takeoff"))
        AudioManager::Instance->planetakeof = &source;
}

void AudioUtil::StartAudio(AudioSource& source) {
    if (!source.isPlaying())
        source.play();
}

void AudioUtil::StopAudio(AudioSource& source) {
    if (source.isPlaying())
        source.stop();
}

void AudioUtil::SetVolume(AudioSource& source, double volume) {
    source.setVolume(std::clamp(volume, 0.0, 1.0));
}

void AudioUtil::AssignAudioClip(AudioSource& source, Clip clip) {
    source.clip = std::move(clip);
}

void AudioUtil::StopAllAudio() {
    AudioManager::Instance->StopEffect();
    AudioManager::Instance->StopBackgroundAudio();
    // Starts nothing while the music is off or a scene holds the background.
    AudioManager::Instance->PlayBackgroundAudio();
}
