/*
 * Checks that the frame time is measured only between switching `running` on and off, on a clock
 * moved by hand.
 */
#include "games/roulette/FPSDisplay.h"

#include "tests/support/ManualClock.h"
#include "tests/support/Testing.h"

namespace {

TEST(RouletteFPSDisplay, ShowsTheSmoothedFrameTimeOnlyWhileItRuns) {
    ManualClock clock;
    const Subscription installed = Clock::install(clock, clock);
    FPSDisplay display;
    clock.advance(1s);
    EXPECT_EQ(display.text, "");
    display.running = true;
    // Frames of 20 ms: the smoothed time climbs towards 20 from below.
    for (int frame = 0; frame < 200; ++frame)
        clock.advance(20ms);
    // 1000 / 20 ms gives the 50 frames a second.
    EXPECT_EQ(display.text, "20.0 ms (50 fps)");
    display.running = false;
    // Stopping leaves the last text in place instead of emptying it.
    const QString last = display.text;
    clock.advance(1s);
    EXPECT_EQ(display.text, last);
}

} // namespace
