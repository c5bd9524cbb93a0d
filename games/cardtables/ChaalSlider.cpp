/*
 * Keeps a seat's bar in step with its turn and the seconds left. setTurn and update settle the
 * state and pass a target to the virtual moveTo: the base class jumps there, while ChaalSlider
 * glides frame by frame until it arrives.
 */
#include "games/cardtables/ChaalSlider.h"

#include <cmath>
#include <utility>

bool TurnBar::setTurn(bool turn, int secondsLeft) {
    if (turn == ischaal) {
        if (turn)
            update(secondsLeft);
        return false;
    }
    // Set before the calls below: update does nothing without a turn, and ChaalSlider's moveTo
    // empties the bar at once only when the turn is off.
    ischaal = turn;
    if (turn) {
        update(secondsLeft);
    } else {
        shown = false;
        seconds = 0;
        moveTo(0);
    }
    changed();
    return true;
}

void TurnBar::update(int secondsLeft) {
    if (!ischaal)
        return;
    seconds = secondsLeft;
    // The server reports 0 between turns: no bar rather than a full one.
    shown = secondsLeft > 0;
    if (shown)
        moveTo(fillOf(secondsLeft));
    changed();
}

void TurnBar::moveTo(double target) {
    value = target;
}

void ChaalSlider::moveTo(double target) {
    targetValue = target;
    if (shown)
        tint = tintOf(seconds);
    if (!ischaal) {
        // The reset at the end of a turn empties the bar at once.
        gliding_.cancel();
        glides_ = false;
        value = target;
        return;
    }
    // One frame subscription serves the whole glide; a new reading during it only moves the
    // target.
    if (!std::exchange(glides_, true))
        gliding_ = Clock::game().everyFrame([this](Seconds frame) { glide(frame); });
}

void ChaalSlider::glide(Seconds frame) {
    // A frame of 0.1 s covers 0.3 of the remaining way. The clamp makes a frame longer than a
    // third of a second land on the target instead of passing it.
    value += (targetValue - value) * std::clamp(lerpSpeed * frame.count(), 0.0, 1.0);
    // Steps that shrink with the distance would never quite arrive, so the last thousandth is
    // closed in one go and the frames stop.
    if (std::abs(targetValue - value) < 0.001) {
        value = targetValue;
        glides_ = false;
        gliding_.cancel();
    }
    changed();
}
