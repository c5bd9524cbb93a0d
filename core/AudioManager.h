#pragma once

#include "core/AudioUtil.h"
#include "engine/Shown.h"
#include "engine/Subscription.h"

#include <QObject>

#include <functional>
#include <list>

/// The shared sound player: one looping background track under the "music" switch, and named effects under
/// the "sound" switch.
class AudioManager : public QObject, public Service<AudioManager> {
    Q_OBJECT
    SHOWN(bool, soundOn)
    SHOWN(bool, musicOn)

    AudioManager();

    /// Stores the switch and silences or starts what it governs.
    Q_INVOKABLE void setSound(bool on);
    Q_INVOKABLE void setMusic(bool on);
    Q_INVOKABLE void toggleSound() { setSound(!soundOn); }
    Q_INVOKABLE void toggleMusic() { setMusic(!musicOn); }
    /// Stores "on" under each switch that has never been set.
    void storeDefaults();

    Q_INVOKABLE void ButtonClick() { logAndPlay("button-click.wav"); }
    Q_INVOKABLE void PlaneTakeOff() { logAndPlay("plane-takeoff.wav"); }
    Q_INVOKABLE void PlaneCrash() { logAndPlay("plane-crash.wav"); }
    Q_INVOKABLE void ClickInputField() { PlayEffect("input-click.mp3"); }
    Q_INVOKABLE void PlayWinSound() { PlayEffect("win.mp3"); }
    Q_INVOKABLE void PlayLoseSound() { PlayEffect("lost.mp3"); }
    Q_INVOKABLE void PlayPlaceBetSound() { PlayEffect("place-bet.mp3"); }
    Q_INVOKABLE void PlayStopBetSound() { PlayEffect("stop-bet.mp3"); }
    Q_INVOKABLE void PlayHighlightWinSound() { PlayEffect("highlight-win.wav"); }
    Q_INVOKABLE void PlayTickingSound() { PlayEffect("ticking.wav"); }
    Q_INVOKABLE void PlayCardFlipSound() { PlayEffect("card-flip.mp3"); }
    Q_INVOKABLE void PlayCoinDrop() { PlayEffect("coin-drop-sound.mp3"); }
    Q_INVOKABLE void PlayMultipleCoinDrop() { PlayEffect("coin-distribute.mp3"); }
    Q_INVOKABLE void PlayDragonHightligtWin() { PlayEffect("dragon-shout.mp3"); }
    Q_INVOKABLE void PlayTigerHighlightWin() { PlayEffect("tiger-attack.mp3"); }
    Q_INVOKABLE void PlayCoinFlipSound() { PlayEffect("coin-flip.mp3"); }
    Q_INVOKABLE void PlayWheelSound() { PlayEffect("spin-wheel.mp3"); }
    Q_INVOKABLE void PlayCarRacingSound() { PlayEffect("racing-car-sound-effect.mp3"); }
    Q_INVOKABLE void PlayDiceSound();
    /// Plays only when the music is on as well.
    Q_INVOKABLE void PlaySlotReelSpin();

    void PlayEffect(const QString& fileName);
    void StopEffect();
    static void StopAudio() { Instance->StopEffect(); }
    void PlayBackgroundAudio();
    void StopBackgroundAudio();
    void SetBackgroundVolume(double volume);
    void SetEffectVolume(double volume);

    /// A scene with a track of its own takes the background over: the app's track stops, and until the
    /// scene hands it back the music switch starts and stops the scene's track instead, so that only one
    /// track ever plays. Handing it back starts the app's track again when the music is on.
    void lendBackground(const QObject* scene, std::function<void(bool on)> track);
    void returnBackground(const QObject* scene);

    /// The source that last played the take-off.
    AudioSource* planetakeof = nullptr;

private:
    /// A source together with the load that will start it.
    struct Voice {
        bool busy() const { return loading.running() || source->isPlaying(); }
        void stop();

        std::unique_ptr<AudioSource> source = Sound::Instance->createSource();
        Routine loading;
    };

    void logAndPlay(const QString& fileName);
    void readSwitches();

    AudioUtil files_;
    Voice bgAudioSource;
    const QObject* lentTo_ = nullptr;
    std::function<void(bool on)> lentTrack_;
    Subscription restarting_;
    std::list<Voice> effectAudioSources;
    double effectVolume_ = 1;
};

QML_SERVICE(AudioManager, AudioManager)
