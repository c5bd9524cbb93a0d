/*
 * Sets the ring from each reported time and starts or stops its blinking; the time changes only
 * through SetTimer, not by itself.
 */
#include "games/cardrooms/andarbaharplus/TimerFillController.h"

void TimerFillController::SetTimer(double seconds) {
    remainingTime_ = std::clamp(seconds, 0.0, totalTime);
    fill = std::clamp(remainingTime_ / totalTime, 0.0, 1.0);
    // kept_ prevents a restart on each tick from 5 down.
    if (remainingTime_ > 5 && kept_) {
        blinking_.stop();
        kept_ = false;
        red = false;
    } else if (remainingTime_ <= 5 && !kept_) {
        kept_ = true;
        blinking_ = blink();
    }
}

// Rereads remainingTime_ each second, so SetTimer(0) ends it.
Task<> TimerFillController::blink() {
    while (remainingTime_ > 0) {
        red = true;
        co_await delay(0.5s);
        red = false;
        co_await delay(0.5s);
    }
    red = false;
}
