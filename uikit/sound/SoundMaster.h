#pragma once

#include "engine/Behaviour.h"
#include "engine/platform/Sound.h"

/// The kit's sound for one scene: music with fades, and effect clips on short-lived sources. It obeys the
/// app's "music" and "sound" switches. A clip is the path of a file or resource; "" is no clip.
class SoundMaster : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The track that starts with the scene.
    EDITED(QString, music)
    EDITED(int, audioSourcesMaxCount, 10)
    /// Whether the kit's stored switches and volumes are read at the start.
    EDITED(bool, saveSettings, true)
    /// Music plays at this share of the volume.
    EDITED(double, musicVolumeMult, 0.1)
    EDITED(bool, useMusicVolumeControl, false)

    using Callback = std::function<void()>;

    /// The scene's master; null in a scene without one.
    static inline SoundMaster* Instance = nullptr;

    SoundMaster();
    ~SoundMaster() override;
    void Start() override;

    void SetMusicAndPlay(const QString& newMusic);
    void PlayCurrentMusic();
    /// Fades the music out.
    void StopMusic();
    void ForceStopMusic();

    /// A looping clip plays until it is stopped.
    void PlayClip(Seconds delay, bool loop, const QString& clip);
    /// The callback runs when the clip has ended or was dropped, but never while the app's sound is off.
    void PlayClip(Seconds delay, const QString& clip, Callback completeCallBack);
    void SoundPlayClipAtPos(Seconds playDelay, const QString& clip, double volumeMultiplier,
                            Callback callBack);
    void StopAllClip(bool stopMusic);
    void StopClips(const QString& clip);

    // The standard sounds are all the app's button click, at once. They need no master, so a window
    // clicks in a scene without one too.
    static void SoundPlayClick();
    static void SoundPlayOpenWindow() { SoundPlayClick(); }
    static void SoundPlayCloseWindow() { SoundPlayClick(); }
    void PlayClip(Seconds /*delay*/, const QString& /*clip*/) { SoundPlayClick(); }

    // These change nothing: the app's own switches govern the sound.
    void SetSound(bool) {}
    void SetMusic(bool) {}
    void SetVolume(double) {}
    void SetVolumeMusic(double) {}

    bool SoundOn = true, MusicOn = true;
    double Volume = 1, VolumeMusic = 1;

signals:
    void ChangeVolumeEvent(double volume);
    void ChangeVolumeMusicEvent(double volume);
    void ChangeMusicOnEvent(bool on);
    void ChangeSoundOnEvent(bool on);
    void VolumeMusicOnEvent(bool audible);
    void VolumeOnEvent(bool audible);

private:
    struct Effect {
        QString clip;
        Seconds delay;
        bool loop = false;
        double volumeMultiplier = 1;
        Callback callBack;
    };

    void loadSettings();
    void ApplyVolume();
    double musicVolume() const;
    Task<> startMusic();
    void fadeMusic(double from, double to, Callback done = {});
    void cancelFade();
    Task<> playEffect(Effect effect);
    void stopEffects(const std::function<bool(const AudioSource&)>& matches);

    std::unique_ptr<AudioSource> musicSource;
    QString currentMusic;
    int musicVolumeTween = -1;
    std::vector<std::shared_ptr<AudioSource>> tempAudioSources;
    Routine startingMusic_;
};
