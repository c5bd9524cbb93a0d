#pragma once

#include "engine/Random.h"
#include "games/ludo/LudoNumberGsNewOffline.h"
#include "tests/support/Testing.h"

/// A clock that jumps straight to the next timer, so a whole match plays in a moment.
class JumpClock : public Clock {
public:
    QDateTime dateTime() const override { return {}; }
    /// Runs the next timer; false when none is left.
    bool step() {
        const auto due = nextDue();
        if (!due)
            return false;
        now_ = std::max(now_, *due);
        runNextTimer();
        return true;
    }
    void advance(Seconds time) {
        const Ticks end = now_ + std::chrono::round<Ticks>(time);
        while (nextDue() && *nextDue() <= end)
            step();
        now_ = end;
    }

private:
    Ticks elapsed() const override { return now_; }
    Ticks now_{};
};

/// A match without a screen, and a player who taps what it offers.
class LudoFixture : public testing::Test {
protected:
    using Phase = LudoNumberGsNewOffline::Phase;
    using Match = SocketNumberEventReceiverOffline::Match;

    LudoFixture() {
        engine->settled = [this](const QString& winType, int chips) { settlements += {winType, chips}; };
    }

    void open(Match match) { engine->receiver.PlayerJoinData(match); }

    /// Rolls or picks a highlighted token for any human seat that waits. False when nothing was to do.
    bool act() {
        const int seat = engine->currentSeat();
        if (!engine->isHuman(seat))
            return false;
        if (engine->phase == Phase::Waiting && engine->placeView(engine->placeOf(seat))->dieEnabled) {
            engine->rollTapped(engine->placeOf(seat));
            return true;
        }
        if (engine->phase == Phase::Choosing) {
            QList<CoockieMovementOffline*> lit;
            for (auto* token : engine->tokensOf(seat))
                if (token->highlighted)
                    lit += token;
            if (lit.isEmpty())
                return false;
            engine->OnPointerDown(random.pick(lit));
            return true;
        }
        return false;
    }

    /// Plays until nothing is left to happen.
    void playOut(Seconds limit = 6h) {
        const Seconds begun = clock.now();
        while (clock.now() - begun < limit) {
            act();
            if (!clock.step())
                return;
        }
    }

    LogLines log;
    JumpClock clock;
    Subscription installed = Clock::install(clock, clock);
    Random random{7};
    std::unique_ptr<LudoNumberGsNewOffline> engine = std::make_unique<LudoNumberGsNewOffline>();
    QList<std::pair<QString, int>> settlements;
};
