#pragma once

#include "engine/Clock.h"

/// A clock that moves only when the test says so, in frames of 20 ms.
class ManualClock : public Clock {
public:
    static constexpr auto frame = 20ms;

    QDateTime dateTime() const override { return start.addMSecs(now_.count() / 1000); }

    /// Runs every timer at its exact time, and a frame at each whole frame's time.
    void advance(Seconds time) {
        const Ticks end = now_ + std::chrono::round<Ticks>(time);
        do {
            const Ticks next = std::min<Ticks>(end, (now_ / frame + 1) * frame);
            runTimersUntil(next);
            if (time > 0s && now_ % frame == 0s) {
                runFrame();
                frameEnded();
            }
        } while (now_ < end);
    }

    using Clock::wantsFrames;

    QDateTime start = QDateTime::currentDateTime();

protected:
    virtual void frameEnded() {}

private:
    Ticks elapsed() const override { return now_; }

    void runTimersUntil(Ticks time) {
        while (nextDue().value_or(Ticks::max()) <= time) {
            now_ = std::max(now_, *nextDue());
            runNextTimer();
        }
        now_ = time;
    }

    Ticks now_{};
};
