#pragma once

#include "engine/Shown.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The 3D table's own volume: one level for its effects and music, which the settings' slider sets. The
/// level belongs to the table, so the rest of the app hears its sounds at full volume again once the
/// table has gone.
class RouletteAudioManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The roulette table makes its own sound")

    /// The volume slider is out.
    SHOWN(bool, volumeSlider)
    /// From 0 to 1.
    SHOWN(double, SoundVolume, 1)
    SHOWN(double, MusicVolume, 1)

public:
    ~RouletteAudioManager() override;

    Q_INVOKABLE void ToggleVolumeSlider() { volumeSlider = !volumeSlider; }
    /// Sets both levels, for the effects and for the music under them.
    Q_INVOKABLE void ChangeVolume(double volume);

    /// The ball's hops into its pocket.
    static void PlayBallBounce();
};
