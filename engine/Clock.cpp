/*
 * Keeps timers sorted by due time and frame listeners by age, and leaves it to the derived clock
 * to decide when they run. Additions are announced through scheduleChanged, after which that clock
 * can ask for the next due time or whether frames are wanted. Subscriptions hold the schedule
 * weakly, so they may outlive the clock.
 */
#include "engine/Clock.h"

#include <algorithm>

namespace {
Clock* gameClock = nullptr;
Clock* networkClock = nullptr;

// Delays come from servers too; beyond a year they would only overflow.
constexpr Seconds longestDelay = 24h * 365;
} // namespace

Clock& Clock::game() {
    Q_ASSERT(gameClock);
    return *gameClock;
}

Clock& Clock::network() {
    Q_ASSERT(networkClock);
    return *networkClock;
}

Subscription Clock::install(Clock& game, Clock& network) {
    // The old clocks are taken as the lambda is built and put back when the subscription ends, so
    // nested installs must end in reverse order.
    return Subscription(
        [oldGame = std::exchange(gameClock, &game), oldNetwork = std::exchange(networkClock, &network)] {
            gameClock = oldGame;
            networkClock = oldNetwork;
        });
}

Clock::Clock() : schedule_(std::make_shared<Schedule>()) {}

Clock::~Clock() = default;

Subscription Clock::after(Seconds delay, std::function<void()> action) {
    // A negative delay and NaN both fail this comparison and become zero.
    const Seconds wait = delay > 0s ? std::min(delay, longestDelay) : 0s;
    // The id keeps keys unique and lets timers due at the same microsecond run in the order they
    // were added.
    const std::pair key(elapsed() + std::chrono::round<Ticks>(wait), schedule_->nextId++);
    schedule_->timers.emplace(key, std::move(action));
    scheduleChanged();
    // Extracting takes the entry out of the map before its action is destroyed, so an action that
    // owns other subscriptions can cancel them as it dies.
    return Subscription([weak = std::weak_ptr(schedule_), key] {
        if (const auto schedule = weak.lock())
            schedule->timers.extract(key);
    });
}

Subscription Clock::everyFrame(std::function<void(Seconds)> step) {
    const quint64 id = schedule_->nextId++;
    schedule_->frames.emplace(id, std::make_shared<FrameListener>(FrameListener{std::move(step), elapsed()}));
    scheduleChanged();
    return Subscription([weak = std::weak_ptr(schedule_), id] {
        if (const auto schedule = weak.lock())
            schedule->frames.extract(id);
    });
}

std::optional<Clock::Ticks> Clock::nextDue() const {
    if (schedule_->timers.empty())
        return std::nullopt;
    return schedule_->timers.begin()->first.first;
}

bool Clock::wantsFrames() const {
    return !schedule_->frames.empty();
}

void Clock::runNextTimer() {
    // There must be a timer. It leaves the map before it runs, so its action may add timers or
    // cancel any, itself included.
    const auto timer = schedule_->timers.extract(schedule_->timers.begin());
    timer.mapped()();
}

void Clock::runFrame() {
    // Listeners come and go during the walk; those added by it wait for the next frame.
    const quint64 end = schedule_->nextId;
    const Ticks now = elapsed();
    auto& frames = schedule_->frames;
    for (auto it = frames.begin(); it != frames.end() && it->first < end;) {
        // The copied pointer keeps the listener alive if its step cancels it.
        const auto [id, listener] = *it;
        listener->step(now - std::exchange(listener->last, now));
        // The step may have erased this entry, so the walk goes on by id and not from the old
        // iterator.
        it = frames.upper_bound(id);
    }
}
