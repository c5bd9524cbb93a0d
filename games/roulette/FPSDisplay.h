#pragma once

#include "engine/Behaviour.h"

/// The frame time and rate, smoothed over the last frames, for the table's settings. It asks for frames
/// only while it runs, so it runs only while it is shown.
class FPSDisplay : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

    EDITED(bool, running)
    /// "16.7 ms (60 fps)".
    SHOWN(QString, text)

private:
    void follow();
    Task<> measure();

    /// Seconds per frame, each frame moving it a tenth of the way to the last frame's time.
    double deltaTime_ = 0;
    Routine measuring_;
    QPropertyNotifier following_ = running.addNotifier([this] { follow(); });
};
