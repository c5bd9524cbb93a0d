#pragma once

#include "engine/Behaviour.h"

class AviatorManager;

/// The flight view: it starts the flight's pictures when the manager reports a flight, shows the explosion
/// at the crash, refreshes the histories, and 2.3 seconds later puts every piece back for the next round.
/// It also keeps the scale of the two axes, which grow with the flight.
class YAxisMovement : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The crash screen makes its own flight view")

public:
    enum class Phase {
        Idle,    ///< Nothing flies; the countdown shows.
        Flying,  ///< The rocket climbs along its trail.
        Crashed, ///< The explosion, over the frozen trail.
    };
    Q_ENUM(Phase)

    SHOWN(Phase, phase, Phase::Idle)
    /// The seconds and the multiplier at the far ends of the axes.
    SHOWN(double, timeSpan, 10)
    SHOWN(double, multiplierSpan, 2)
    /// The marks along the axes, from the origin outwards: { text, value } in seconds or as multipliers.
    SHOWN(QVariantList, timeMarks)
    SHOWN(QVariantList, multiplierMarks)

    explicit YAxisMovement(AviatorManager& manager);

    /// The manager's `game_start` was set; the flight starts with the next frame unless the last reset is
    /// still counting down.
    void flightReported();
    /// The crash.
    void burstanim();
    /// Widens the axes to keep the rocket inside the view.
    void follow(double seconds, float multiplier);

    /// From the start of the flight's pictures until the countdown after the reset has run out.
    bool start_game = false;

private:
    Task<> startNextFrame();
    void startFlight();
    Task<> reset();
    void showScale(double seconds, double multiplier);
    double timeStep_ = 0;
    double multiplierStep_ = 0;

    AviatorManager& socket_;
    Routine starting_;
    Routine resetting_;
};
