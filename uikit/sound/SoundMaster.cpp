/*
 * Plays one music track and a limited number of effects for a scene. Music lives on a single
 * source: `PlayCurrentMusic` cancels the start or fade under way, then `startMusic` loads the
 * track and fades it to its volume. Each effect is a coroutine that keeps its own source in
 * `tempAudioSources` from before its delay until it ends. `Start` has to create the music source
 * before it sets volumes or plays; a track chosen earlier is only remembered.
 */
#include "uikit/sound/SoundMaster.h"

#include "core/AudioManager.h"
#include "core/Configuration.h"
#include "engine/Log.h"
#include "engine/platform/Preferences.h"
#include "uikit/tween/SimpleTween.h"

namespace {
constexpr auto fadeTime = 1s;

constexpr auto saveNameSound = "ts_soundon";
constexpr auto saveNameMusic = "ts_musicon";
constexpr auto saveNameVolume = "ts_volume";
constexpr auto saveNameVolumeMusic = "ts_volume_music";
} // namespace

SoundMaster::SoundMaster() {
    Log::info("sound base awake");
    // The first master keeps the place. A later one removes itself, and its `Start` and destructor
    // leave the shared pointer alone.
    if (Instance)
        deleteLater();
    else
        Instance = this;
}

SoundMaster::~SoundMaster() {
    if (Instance == this)
        Instance = nullptr;
}

void SoundMaster::Start() {
    if (Instance != this)
        return;
    if (saveSettings)
        loadSettings();
    musicSource = Sound::Instance->createSource();
    musicSource->loop = true;
    // QML starts siblings in no fixed order, so a track may have been chosen already.
    if (currentMusic.isEmpty())
        currentMusic = music;
    ApplyVolume();
    PlayCurrentMusic();
}

void SoundMaster::loadSettings() {
    const Preferences& stored = *Preferences::Instance;
    SoundOn = stored.integer(saveNameSound, 1) > 0;
    MusicOn = stored.integer(saveNameMusic, 1) > 0;
    Volume = stored.number(saveNameVolume, 1);
    VolumeMusic = useMusicVolumeControl ? stored.number(saveNameVolumeMusic, 1) : Volume;

    // Sent after all four fields are set, so a listener that reads them sees the loaded state.
    emit ChangeVolumeEvent(Volume);
    emit ChangeVolumeMusicEvent(VolumeMusic);
    emit ChangeMusicOnEvent(MusicOn);
    emit ChangeSoundOnEvent(SoundOn);
    emit VolumeMusicOnEvent(VolumeMusic > 0);
    emit VolumeOnEvent(Volume > 0);
}

void SoundMaster::ApplyVolume() {
    if (Configuration::GetSound() != "on")
        return;
    musicSource->setVolume(musicVolume());
    for (const auto& source : tempAudioSources)
        source->setVolume(Volume);
}

double SoundMaster::musicVolume() const {
    return (useMusicVolumeControl ? VolumeMusic : Volume) * musicVolumeMult;
}

void SoundMaster::SetMusicAndPlay(const QString& newMusic) {
    if (newMusic.isEmpty())
        return;
    currentMusic = newMusic;
    PlayCurrentMusic();
}

void SoundMaster::PlayCurrentMusic() {
    if (Configuration::GetMusic() != "on" || !MusicOn)
        return StopMusic();
    if (!musicSource || currentMusic.isEmpty())
        return;
    cancelFade();
    startingMusic_ = startMusic();
}

Task<> SoundMaster::startMusic() {
    // The clip is read only while the source is playing. If the wanted track already plays, it
    // goes on without a restart and only its volume is adjusted.
    if (!musicSource->isPlaying() || musicSource->clip->path != currentMusic) {
        const Clip track = co_await Sound::Instance->load(currentMusic);
        // Silence fades in from 0; a track that replaces a playing one takes over at the current
        // volume.
        if (!musicSource->isPlaying())
            musicSource->setVolume(0);
        musicSource->clip = track;
        musicSource->play();
    }
    if (!qFuzzyCompare(musicSource->volume(), musicVolume()))
        fadeMusic(musicSource->volume(), musicVolume());
}

void SoundMaster::StopMusic() {
    cancelFade();
    if (musicSource && musicSource->isPlaying())
        fadeMusic(Volume * musicVolumeMult, 0, [this] { musicSource->stop(); });
}

void SoundMaster::ForceStopMusic() {
    cancelFade();
    if (musicSource && musicSource->isPlaying()) {
        musicSource->stop();
        musicSource->setVolume(0);
    }
}

// The tween works in floats, so the exact target is written at the end. Its ID is kept for
// `cancelFade`.
void SoundMaster::fadeMusic(double from, double to, Callback done) {
    musicVolumeTween = SimpleTween::Value(this, static_cast<float>(from), static_cast<float>(to), fadeTime)
                           .SetOnUpdate([this](float volume) { musicSource->setVolume(volume); })
                           .AddCompleteCallBack([this, to] { musicSource->setVolume(to); })
                           .AddCompleteCallBack(std::move(done))
                           .ID;
}

void SoundMaster::cancelFade() {
    // The pending start goes first; left alone, it could begin a new fade once its track had
    // loaded.
    startingMusic_.stop();
    SimpleTween::Cancel(musicVolumeTween, true);
}

void SoundMaster::PlayClip(Seconds delay, bool loop, const QString& clip) {
    start(playEffect({.clip = clip, .delay = delay, .loop = loop}));
}

void SoundMaster::PlayClip(Seconds delay, const QString& clip, Callback completeCallBack) {
    SoundPlayClipAtPos(delay, clip, 1, std::move(completeCallBack));
}

void SoundMaster::SoundPlayClipAtPos(Seconds playDelay, const QString& clip, double volumeMultiplier,
                                     Callback callBack) {
    start(playEffect({clip, playDelay, false, volumeMultiplier, std::move(callBack)}));
}

Task<> SoundMaster::playEffect(Effect effect) {
    if (Configuration::GetSound() != "on")
        co_return;
    // A clip above the limit, or one asked for while `SoundOn` is false, is dropped, yet its
    // callback still runs. Delayed clips count too: with ten in the list, an eleventh is dropped
    // even if none has begun to play.
    if (SoundOn && std::ssize(tempAudioSources) < audioSourcesMaxCount) {
        // A copy of the shared pointer, because the list may grow or shrink while this coroutine
        // waits.
        const auto source = tempAudioSources.emplace_back(Sound::Instance->createSource());
        source->setVolume(Volume * effect.volumeMultiplier);
        source->loop = effect.loop;
        if (effect.delay > 0s)
            co_await delay(effect.delay);
        // A failed load is turned into no clip, so the source still leaves the list and the
        // callback still runs.
        if (!effect.clip.isEmpty())
            source->clip = (co_await attempt(Sound::Instance->load(effect.clip))).value_or(nullptr);
        if (source->clip) {
            Completion<> ended;
            source->finished = ended.resolver();
            source->play();
            co_await ended;
        }
        std::erase(tempAudioSources, source);
    }
    if (effect.callBack)
        effect.callBack();
}

void SoundMaster::StopAllClip(bool stopMusic) {
    if (stopMusic)
        StopMusic();
    stopEffects([](const AudioSource&) { return true; });
}

void SoundMaster::StopClips(const QString& clip) {
    stopEffects([&](const AudioSource& source) { return source.clip->path == clip; });
}

void SoundMaster::stopEffects(const std::function<bool(const AudioSource&)>& matches) {
    // Over a copy, because each ended effect leaves the list.
    for (const auto& source : std::vector(tempAudioSources)) {
        // `isPlaying` is asked first, since a source that waits for its delay or its file has no
        // clip yet, and `StopClips` reads the clip's path.
        if (source->isPlaying() && matches(*source)) {
            source->stop();
            // Resumes the `playEffect` that waits for the end; it takes the source off the list
            // and runs the callback.
            source->finished();
        }
    }
}

void SoundMaster::SoundPlayClick() {
    if (AudioManager::Instance)
        AudioManager::Instance->ButtonClick();
}
