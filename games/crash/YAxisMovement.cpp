#include "games/crash/YAxisMovement.h"

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "games/crash/AviatorConfig.h"
#include "games/crash/AviatorManager.h"

#include <array>
#include <cmath>

namespace {

constexpr Seconds explosionShown = 2.3s;
constexpr Seconds countdownStep = 0.99s;
/// How far along each axis the rocket may go before the axis grows.
constexpr double reach = 0.8;
constexpr int mostMarks = 5;

/// The smallest of the steps that leaves at most `mostMarks` marks after the origin. Past the table the
/// largest step grows by tens, so that even a span far beyond any real flight gets a few marks.
template <class T, size_t N>
double stepFor(double span, const std::array<T, N>& steps) {
    for (const T step : steps) {
        if (span / step <= mostMarks)
            return step;
    }
    double step = steps.back();
    while (span / step > mostMarks)
        step *= 10;
    return step;
}

QString multiplierMark(double value) {
    return (value < 10 ? fixedText(value, 1) : QString::number(value, 'f', 0)) + 'x';
}

} // namespace

YAxisMovement::YAxisMovement(AviatorManager& manager) : socket_(manager) {
    showScale(0, 1);
}

void YAxisMovement::flightReported() {
    starting_ = startNextFrame();
}

Task<> YAxisMovement::startNextFrame() {
    co_await nextFrame();
    if (socket_.game_start && !start_game)
        startFlight();
}

void YAxisMovement::startFlight() {
    socket_.waiting = false;
    start_game = true;
    socket_.Calc();
    showScale(0, 1);
    phase = Phase::Flying;
}

void YAxisMovement::follow(double seconds, float multiplier) {
    if (phase == Phase::Flying)
        showScale(seconds, multiplier);
}

void YAxisMovement::showScale(double seconds, double multiplier) {
    if (!std::isfinite(seconds) || !std::isfinite(multiplier)) {
        Log::warning("The flight's scale skipped a point that is no number");
        return;
    }
    timeSpan = std::max(10.0, seconds / reach);
    // The rocket keeps below the diagonal, which leaves the top left to the big multiplier.
    const double across = std::clamp(0.8 * seconds / timeSpan, 0.05, reach);
    multiplierSpan = std::max(2.0, 1 + (multiplier - 1) / across);

    static constexpr std::array timeSteps{2, 5, 10, 20, 30, 60, 120, 300};
    if (const double step = stepFor(timeSpan, timeSteps); step != timeStep_) {
        timeStep_ = step;
        QVariantList marks;
        for (int index = 0; index * step <= timeSpan + 5 * step; ++index) {
            const double value = index * step;
            marks += QVariantMap{{"text", QString::number(value, 'f', 0) + 's'}, {"value", value}};
        }
        timeMarks = marks;
    }
    static constexpr std::array multiplierSteps{0.2,  0.5,  1.0,   2.0,   5.0,  10.0,
                                                20.0, 50.0, 100.0, 200.0, 500.0};
    if (const double step = stepFor(multiplierSpan - 1, multiplierSteps); step != multiplierStep_) {
        multiplierStep_ = step;
        QVariantList marks;
        for (int index = 0; index * step <= multiplierSpan + 5 * step; ++index) {
            const double value = 1 + index * step;
            marks += QVariantMap{{"text", multiplierMark(value)}, {"value", value}};
        }
        multiplierMarks = marks;
    }
}

void YAxisMovement::burstanim() {
    starting_.stop();
    phase = Phase::Crashed;
    resetting_ = reset();
}

Task<> YAxisMovement::reset() {
    socket_.history.refresh();
    co_await delay(explosionShown);

    socket_.amountShown = false;
    socket_.waiting = true;
    phase = Phase::Idle;
    showScale(0, 1);

    // The last countdown text names the picture. Without one that fits (none came while joining during a
    // flight, or it read 0) the picture is skipped and the reset still ends, so the next flight can start.
    int seconds = parseInt(socket_.time).value_or(0) - 1;
    if (seconds >= 0 && seconds < AviatorConfig::countdownPictures)
        socket_.countdownPicture = seconds;
    else
        Log::warning("No countdown picture for \"" + socket_.time + '"');
    socket_.game_start = false;

    for (; seconds >= 1; --seconds)
        co_await delay(countdownStep);
    start_game = false;
    // A flight record that came during the countdown starts its pictures now.
    if (socket_.game_start)
        startFlight();
}
