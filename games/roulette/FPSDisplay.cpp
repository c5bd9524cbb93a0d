/*
 * Loops once per frame while `running` is set and turns a smoothed frame time into the text;
 * clearing `running` stops the loop.
 */
#include "games/roulette/FPSDisplay.h"

#include "engine/Numbers.h"

void FPSDisplay::follow() {
    if (running)
        measuring_ = measure();
    else
        measuring_.stop();
}

Task<> FPSDisplay::measure() {
    while (true) {
        const double frame = (co_await nextFrame()).count();
        deltaTime_ += (frame - deltaTime_) * 0.1;
        if (deltaTime_ > 0)
            text = fixedText(deltaTime_ * 1000, 1) + " ms (" + fixedText(1 / deltaTime_, 0) + " fps)";
    }
}
