#include "engine/SystemClock.h"

SystemClock::SystemClock() {
    sinceStart_.start();
    wakeUp_.setSingleShot(true);
    wakeUp_.setTimerType(Qt::PreciseTimer);
    wakeUp_.callOnTimeout([this] { runDueTimers(); });
}

Clock::Ticks SystemClock::elapsed() const {
    return Ticks(sinceStart_.nsecsElapsed() / 1000);
}

void SystemClock::scheduleChanged() {
    if (const auto due = nextDue()) {
        const auto wait = std::clamp<Ticks>(*due - elapsed(), 0s, 1h);
        wakeUp_.start(std::chrono::ceil<std::chrono::milliseconds>(wait));
    }
    if (wantsFrames() && frames_.state() == QAbstractAnimation::Stopped)
        frames_.start();
}

void SystemClock::runDueTimers() {
    const Ticks now = elapsed();
    while (nextDue().value_or(Ticks::max()) <= now)
        runNextTimer();
    scheduleChanged();
}

void SystemClock::Frames::updateCurrentTime(int milliseconds) {
    // start() reports time 0 at once, from inside everyFrame().
    if (milliseconds == 0)
        return;
    clock_.runFrame();
    if (!clock_.wantsFrames())
        stop();
}
