#pragma once

#include "uikit/sound/SoundMaster.h"

// What a scene places to reach its `SoundMaster`. Each does nothing in a scene without one.

/// Starts a track with the scene.
class StartMusic : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    EDITED(QString, startClip)

    void Start() override;
};

/// Plays a clip with the scene.
class StartSound : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    EDITED(QString, startClip)
    EDITED(double, delay, 0)

    void Start() override;
};

/// Plays a clip for a button or an animation.
class PlaySound : public QObject {
    Q_OBJECT
    QML_ELEMENT
    EDITED(QString, clip)
    EDITED(double, delay, 0)

    Q_INVOKABLE void playClip();
};

/// Shows the master's state to QML and passes requests on to it.
class SoundGUIController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(bool, soundOn, true)
    SHOWN(bool, musicOn, true)
    SHOWN(double, volume, 1)
    SHOWN(double, musicVolume, 1)

    void Start() override;

    Q_INVOKABLE void toggleSound() { ask(&SoundMaster::SetSound, !soundOn); }
    Q_INVOKABLE void toggleMusik() { ask(&SoundMaster::SetMusic, !musicOn); }
    Q_INVOKABLE void setVolume(double to) { ask(&SoundMaster::SetVolume, to); }
    Q_INVOKABLE void setMusicVolume(double to) { ask(&SoundMaster::SetVolumeMusic, to); }

private:
    static void ask(auto request, auto value) {
        if (SoundMaster::Instance)
            std::invoke(request, SoundMaster::Instance, value);
    }
};
