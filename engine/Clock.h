#pragma once

#include "engine/Subscription.h"

#include <QDateTime>

#include <chrono>
#include <map>
#include <memory>

using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

/// The source of time, delays and frames. Nothing else reads the time or starts a timer, so a test that
/// replaces the clock plays a whole round in milliseconds.
class Clock {
public:
    /// Drives everything that the player sees.
    static Clock& game();
    /// Drives time-outs, heartbeats and back-off; journeys leave it on wall time.
    static Clock& network();
    /// Makes the two clocks current until the result is dropped.
    static Subscription install(Clock& game, Clock& network);

    Clock();
    virtual ~Clock();

    /// Time since the clock was made.
    Seconds now() const { return elapsed(); }
    /// The date and time of day.
    virtual QDateTime dateTime() const = 0;

    /// Calls once after the delay. Waiting asks for no frames.
    Subscription after(Seconds delay, std::function<void()> action);
    /// Calls on every frame from the next on, with the time since the last. Frames are drawn meanwhile.
    Subscription everyFrame(std::function<void(Seconds)> step);
    /// Holds the time still, for a game that must not go on while the app is in the background.
    virtual void setSuspended(bool /*suspended*/) {}

protected:
    using Ticks = std::chrono::microseconds;

    virtual Ticks elapsed() const = 0;
    /// A timer or frame listener was added; one that is cancelled goes unannounced.
    virtual void scheduleChanged() {}

    std::optional<Ticks> nextDue() const;
    bool wantsFrames() const;
    void runNextTimer();
    void runFrame();

private:
    struct FrameListener {
        std::function<void(Seconds)> step;
        Ticks last;
    };
    struct Schedule {
        std::map<std::pair<Ticks, quint64>, std::function<void()>> timers;
        std::map<quint64, std::shared_ptr<FrameListener>> frames;
        quint64 nextId = 0;
    };
    std::shared_ptr<Schedule> schedule_;
};
