#pragma once

#include "games/roulette/CameraController.h"

#include <QVector3D>

/// The wheel of the 3D table and its ball. The rotor turns while a round is rolled; the ball orbits the
/// track against it, slows once it is told the server's pocket, drops in with a few bounces and then rides
/// the rotor. Where it lands is the server's result: the path is only drawn to get there.
///
/// Angles are in degrees, clockwise from the far side as seen from above; pocket i of `wheelOrder` is
/// centred at `rotor + i * 360 / 38`.
class BallManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The roulette table makes its own wheel")

    SHOWN(double, rotor)
    /// Where the ball shows in the view, how large, and whether it lies below the rim's edge.
    SHOWN(QPointF, ball)
    SHOWN(double, ballScale, 1)
    SHOWN(bool, ballLow)
    SHOWN(bool, ballShown)
    /// The ball runs: from the spin until it rests in its pocket.
    SHOWN(bool, spinning)

public:
    // The wheel on the table, in felt units.
    static constexpr QPointF centre{-250, 30};
    static constexpr double trackRadius = 196;
    static constexpr double pocketRadius = 124;
    static constexpr double trackHeight = 30;
    static constexpr double pocketHeight = 14;

    explicit BallManager(CameraController& camera);

    /// The ball is launched on the track; the rotor starts to turn.
    void StartSpin();
    /// Steers the ball into the pocket (37 for 00); `landed` follows once it rests there.
    void FindNumber(int pocket);
    /// The ball leaves the wheel, which stops.
    void reset();

    /// Where the centre of a pocket is now, clockwise from the far side.
    double pocketAngle(int pocket) const;

signals:
    void landed(int pocket);

private:
    Task<> run();
    Task<> settle(int pocket);
    void placeBall(double angle, double radius, double height);

    CameraController& camera_;
    QProperty<QVector3D> place_;
    double ballAngle_ = 0;
    /// The ball's speed, in steps of 1.5 degrees per 20 ms.
    double angularSpeed_ = 5;
    bool turning_ = false;
    Routine running_, settling_;
};
