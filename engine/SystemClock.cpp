/*
 * Runs timers from one single-shot wake-up and frames from an animation, on a time that stands
 * still while suspended.
 */
#include "engine/SystemClock.h"

SystemClock::SystemClock() {
    sinceStart_.start();
    wakeUp_.setSingleShot(true);
    wakeUp_.setTimerType(Qt::PreciseTimer);
    wakeUp_.callOnTimeout([this] { runDueTimers(); });
}

void SystemClock::setSuspended(bool suspended) {
    if (suspended) {
        suspendedAt_ = elapsed();
    } else if (const auto since = std::exchange(suspendedAt_, {})) {
        // Suspended at 5 s and resumed 3 s later, the clock goes on from 5 s.
        timeSuspended_ += elapsed() - *since;
        scheduleChanged();
    }
}

Clock::Ticks SystemClock::elapsed() const {
    return suspendedAt_.value_or(Ticks(sinceStart_.nsecsElapsed() / 1000) - timeSuspended_);
}

void SystemClock::scheduleChanged() {
    if (suspendedAt_)
        return;
    if (const auto due = nextDue()) {
        // An overdue timer waits 0; a distant one wakes hourly and is scheduled again. Rounding up
        // avoids waking just before the timer is due.
        const auto wait = std::clamp<Ticks>(*due - elapsed(), 0s, 1h);
        wakeUp_.start(std::chrono::ceil<std::chrono::milliseconds>(wait));
    }
    if (wantsFrames() && frames_.state() == QAbstractAnimation::Stopped)
        frames_.start();
}

void SystemClock::runDueTimers() {
    // Read once, so that timers coming due during the loop wait for the next wake-up.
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
