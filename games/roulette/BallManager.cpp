#include "games/roulette/BallManager.h"

#include "engine/Tween.h"
#include "games/roulette/BetSpaces.h"
#include "games/roulette/RouletteAudioManager.h"

#include <QEasingCurve>
#include <QtMath>

#include <cmath>

namespace {

// The wheel turns 0.3 degrees and the ball 1.5 times its speed in each step of 20 ms.
constexpr double stepsPerSecond = 50;
constexpr double rotorSpeed = 0.3 * stepsPerSecond;
constexpr double launchSpeed = 5;
constexpr double slowSpeed = 1.5;
constexpr Seconds slowing = 5s;
constexpr Seconds dropTime = 1300ms;
constexpr Seconds restBeforeResult = 500ms;
constexpr int bounces = 5;

double ballSpeed(double angularSpeed) {
    return angularSpeed * 1.5 * stepsPerSecond;
}

double wrapped(double degrees) {
    return degrees - 360 * std::floor(degrees / 360);
}

} // namespace

BallManager::BallManager(CameraController& camera) : camera_(camera) {
    ball.setBinding([this] {
        const QVector3D at = place_;
        return camera_.project(at.x(), at.y(), at.z());
    });
    ballScale.setBinding([this] {
        const QVector3D at = place_;
        return camera_.scaleAt(at.x(), at.y(), at.z());
    });
    placeBall(0, trackRadius, trackHeight);
}

double BallManager::pocketAngle(int pocket) const {
    const auto& order = roulette::wheelOrder();
    const auto index = std::find(order.begin(), order.end(), pocket) - order.begin();
    return wrapped(rotor + static_cast<double>(index) * 360 / roulette::pocketCount);
}

void BallManager::placeBall(double angle, double radius, double height) {
    const double radians = qDegreesToRadians(angle);
    place_ =
        QVector3D(static_cast<float>(centre.x() + radius * std::sin(radians)),
                  static_cast<float>(centre.y() - radius * std::cos(radians)), static_cast<float>(height));
}

void BallManager::StartSpin() {
    settling_.stop();
    angularSpeed_ = launchSpeed;
    ballAngle_ = wrapped(rotor + 180);
    ballLow = false;
    ballShown = true;
    spinning = true;
    turning_ = true;
    placeBall(ballAngle_, trackRadius, trackHeight);
    running_ = run();
}

Task<> BallManager::run() {
    while (turning_) {
        const double seconds = (co_await nextFrame()).count();
        rotor = wrapped(rotor + rotorSpeed * seconds);
        if (!spinning) {
            // At rest in its pocket, the ball turns with the rotor.
            continue;
        }
        if (!settling_.running()) {
            ballAngle_ = wrapped(ballAngle_ - ballSpeed(angularSpeed_) * seconds);
            placeBall(ballAngle_, trackRadius, trackHeight);
        }
    }
}

void BallManager::FindNumber(int pocket) {
    if (!spinning)
        StartSpin();
    settling_ = settle(pocket);
}

Task<> BallManager::settle(int pocket) {
    const double from = angularSpeed_;
    co_await tween::value(slowing, QEasingCurve::OutQuad,
                          [this, from](double share) { angularSpeed_ = from + (slowSpeed - from) * share; });

    // The ball falls behind the pocket at the rotor's speed plus its own, and comes to rest on it: half a
    // turn to go at least, so that it is seen to slow.
    const double relativeSpeed = ballSpeed(angularSpeed_) + rotorSpeed;
    double ahead = wrapped(ballAngle_ - pocketAngle(pocket));
    if (ahead < 180)
        ahead += 360;
    const Seconds time = std::clamp(Seconds(2 * ahead / relativeSpeed), Seconds(2500ms), Seconds(4s));
    const double start = ballAngle_ - rotor;
    Seconds passed = 0s;
    bool dropping = false;
    while (passed < time) {
        passed += co_await nextFrame();
        const double share = std::min(1.0, passed / time);
        const double travelled = ahead * (1 - (1 - share) * (1 - share));
        const double toDrop = std::clamp((passed - (time - dropTime)) / dropTime, 0.0, 1.0);
        if (toDrop > 0 && !dropping) {
            // The clip's clicks fall on the hops below.
            dropping = true;
            RouletteAudioManager::PlayBallBounce();
        }
        // Five hops, each lower than the last, while it moves in from the track.
        const double hop = std::abs(std::sin(toDrop * bounces * M_PI)) * (1 - toDrop) * 18;
        ballLow = toDrop > 0.35;
        ballAngle_ = wrapped(rotor + start - travelled);
        placeBall(ballAngle_,
                  trackRadius + (pocketRadius - trackRadius) *
                                    QEasingCurve(QEasingCurve::OutQuad).valueForProgress(toDrop),
                  trackHeight + (pocketHeight - trackHeight) * toDrop + hop);
    }
    spinning = false;
    ballLow = true;
    // From now on the ball keeps to its pocket as the rotor turns it.
    ball.setBinding([this, pocket] {
        const double radians = qDegreesToRadians(pocketAngle(pocket));
        return camera_.project(centre.x() + pocketRadius * std::sin(radians),
                               centre.y() - pocketRadius * std::cos(radians), pocketHeight);
    });
    co_await delay(restBeforeResult);
    emit landed(pocket);
}

void BallManager::reset() {
    turning_ = false;
    running_.stop();
    settling_.stop();
    spinning = false;
    ballShown = false;
    ballLow = false;
    ball.setBinding([this] {
        const QVector3D at = place_;
        return camera_.project(at.x(), at.y(), at.z());
    });
}
