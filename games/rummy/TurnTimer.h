#pragma once

#include "engine/Clock.h"
#include "engine/Subscription.h"

#include <QString>

#include <algorithm>
#include <functional>

/// The turn bar of one seat at a rummy table. The table tells it whose seat it is and when the turn
/// starts and stops; the seconds come from the server's "rummy_timer". The bar shows a moment after the
/// turn starts (longer on a game's first turn, while the cards are dealt) and fills as the time runs out.
class RummyTurnTimer {
public:
    virtual ~RummyTurnTimer() = default;

    static constexpr double totalTime = 30;

    /// `changed` runs whenever what the seat shows changes.
    void StartChaal(bool firstTurnOfGame, std::function<void()> changed) {
        if (ischaal)
            return;
        ischaal = true;
        start = true;
        changed_ = std::move(changed);
        showing_ = Clock::game().after(firstTurnOfGame ? 5s : 1s, [this] {
            shown = true;
            update(seconds);
        });
    }

    /// Ends the turn; gives whether a turn was running.
    bool StopChaal() {
        showing_.cancel();
        const bool was = ischaal;
        ischaal = false;
        shown = false;
        value = 0;
        return was;
    }

    void update(int secondsLeft) {
        seconds = secondsLeft;
        value = std::clamp((totalTime - secondsLeft) / totalTime, 0.0, 1.0);
        if (changed_)
            changed_();
    }

    /// Forgets the turn between games, without its ending.
    void forget() {
        StopChaal();
        start = false;
    }

    QString id;
    bool ischaal = false;
    /// The seat has had a turn since the table opened.
    bool start = false;
    bool shown = false;
    double value = 0;
    int seconds = 0;

private:
    std::function<void()> changed_;
    Subscription showing_;
};

// Each table has its own, of the same behaviour.
class PointRummyChaalSlider final : public RummyTurnTimer {};
class PoolRummyChaalSlider final : public RummyTurnTimer {};
class DealRummyChaalSlider final : public RummyTurnTimer {};
