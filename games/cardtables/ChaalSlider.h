#pragma once

#include "engine/Clock.h"
#include "engine/Subscription.h"

#include <QString>

#include <algorithm>
#include <functional>

/// The turn bar of one seat at a Teen Patti or poker table. The table says whose seat it is (`id`) and
/// whether that player has the turn (`ischaal`); the seconds left come from the server's timer event. The
/// bar fills as clamp((30 - t) / 30, 0, 1) and a number shows t; nothing here ends a turn, which the
/// server's own timer does.
class TurnBar {
public:
    virtual ~TurnBar() = default;

    static constexpr double totalTime = 30;
    /// The bar without a turn or with no time reported.
    static double fillOf(int secondsLeft) {
        return std::clamp((totalTime - secondsLeft) / totalTime, 0.0, 1.0);
    }

    /// `changed` runs whenever what the seat shows changes.
    void onChanged(std::function<void()> changed) { changed_ = std::move(changed); }

    /// Gives or takes the turn; gives whether it changed.
    bool setTurn(bool turn, int secondsLeft);
    /// A new reading of the server's timer while the turn runs.
    void update(int secondsLeft);
    /// Between games: no turn, an empty bar.
    void reset() { setTurn(false, 0); }

    QString id;
    bool ischaal = false;
    /// The bar and number are drawn; a turn with 0 seconds reported draws neither.
    bool shown = false;
    double value = 0;
    int seconds = 0;

protected:
    /// Moves the bar towards `target`; the twins of the poker table jump.
    virtual void moveTo(double target);
    void changed() {
        if (changed_)
            changed_();
    }

private:
    std::function<void()> changed_;
};

/// The poker table's bar: it jumps to its value.
class PokerChaalSlider final : public TurnBar {};
/// The bar of the reduced Teen Patti table, the same as the poker one.
class TPChaalSlider final : public TurnBar {};

/// The Teen Patti bar: it glides towards its value at `lerpSpeed` and turns from green to yellow at 15
/// seconds and to red under 6.
class ChaalSlider final : public TurnBar {
public:
    enum class Tint { Green, Yellow, Red };
    static Tint tintOf(int secondsLeft) {
        return secondsLeft >= 16 ? Tint::Green : secondsLeft >= 6 ? Tint::Yellow : Tint::Red;
    }

    static constexpr double lerpSpeed = 3.0;

    double targetValue = 0;
    Tint tint = Tint::Green;
    /// The turn has been counted in the table's list of shown turns.
    bool begin = false;
    /// The opening coin of the next game is still to be thrown; set again before each game.
    bool check = true;

protected:
    void moveTo(double target) override;

private:
    void glide(Seconds frame);

    Subscription gliding_;
    bool glides_ = false;
};
