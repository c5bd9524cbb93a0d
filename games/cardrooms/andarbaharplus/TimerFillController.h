#pragma once

#include "engine/Behaviour.h"

/// The countdown ring of Andar Bahar Plus: it empties over `totalTime` and blinks red in the last five
/// seconds.
class TimerFillController : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    /// From 0 to 1.
    SHOWN(double, fill, 1)
    SHOWN(bool, red, false)

public:
    static constexpr double totalTime = 15;

    void SetTimer(double seconds);

private:
    Task<> blink();

    double remainingTime_ = totalTime;
    /// A blink that has run stays kept until a time above five seconds clears it.
    bool kept_ = false;
    Routine blinking_;
};
