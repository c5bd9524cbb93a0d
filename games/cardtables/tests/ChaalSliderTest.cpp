/*
 * Checks how two turn bars map seconds left to a fill, a tint and visibility, on a hand-driven
 * clock so that no test waits in real time. The Teen Patti bar glides to its target over that
 * clock's frames, while the poker bar takes its value at once and asks for no frames.
 */
#include "games/cardtables/ChaalSlider.h"

#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

namespace {

struct TurnBars : testing::Test {
    ManualClock clock;
    // Declared after the clock, so it is destroyed first, while the clock it refers to still
    // exists.
    Subscription installed = Clock::install(clock, clock);
};

} // namespace

TEST_F(TurnBars, TintsBySecondsLeft) {
    const std::vector<std::pair<int, ChaalSlider::Tint>> cases{
        {30, ChaalSlider::Tint::Green}, {16, ChaalSlider::Tint::Green}, {15, ChaalSlider::Tint::Yellow},
        {6, ChaalSlider::Tint::Yellow}, {5, ChaalSlider::Tint::Red},    {1, ChaalSlider::Tint::Red}};
    for (const auto& [seconds, tint] : cases)
        EXPECT_EQ(ChaalSlider::tintOf(seconds), tint) << seconds;
    // The fill is the spent share of 30 seconds, held within 0 and 1: 15 left gives 0.5, 45 gives
    // 0 and -3 gives 1.
    EXPECT_EQ(TurnBar::fillOf(30), 0);
    EXPECT_EQ(TurnBar::fillOf(45), 0);
    EXPECT_EQ(TurnBar::fillOf(15), 0.5);
    EXPECT_EQ(TurnBar::fillOf(-3), 1);
}

TEST_F(TurnBars, TheTeenPattiBarGlidesAndStopsAskingForFrames) {
    ChaalSlider bar;
    int changes = 0;
    bar.onChanged([&] { ++changes; });
    bar.setTurn(true, 15);
    EXPECT_TRUE(bar.shown);
    EXPECT_EQ(bar.value, 0) << "it glides rather than jumps";
    EXPECT_EQ(bar.targetValue, 0.5);
    EXPECT_EQ(bar.tint, ChaalSlider::Tint::Yellow);
    clock.advance(100ms);
    EXPECT_GT(bar.value, 0);
    EXPECT_LT(bar.value, 0.5);
    clock.advance(5s);
    EXPECT_EQ(bar.value, 0.5);
    EXPECT_FALSE(clock.wantsFrames()) << "a still bar draws nothing";
    EXPECT_GT(changes, 2);

    bar.update(0);
    EXPECT_FALSE(bar.shown) << "no time reported hides the bar";
    EXPECT_EQ(bar.tint, ChaalSlider::Tint::Yellow) << "and keeps its colour";

    // The result tells whether anything changed: true as the fill drops from 0.5 to 0, false on
    // the repeat.
    EXPECT_TRUE(bar.setTurn(false, 0));
    EXPECT_EQ(bar.value, 0);
    EXPECT_FALSE(bar.setTurn(false, 0));
    EXPECT_FALSE(clock.wantsFrames());
}

TEST_F(TurnBars, ThePokerBarJumpsAndIgnoresTimeWithoutATurn) {
    PokerChaalSlider bar;
    bar.update(10);
    EXPECT_FALSE(bar.shown);
    bar.setTurn(true, 20);
    EXPECT_DOUBLE_EQ(bar.value, 1.0 / 3);
    bar.update(3);
    EXPECT_DOUBLE_EQ(bar.value, 0.9);
    EXPECT_EQ(bar.seconds, 3);
    EXPECT_FALSE(clock.wantsFrames());
}
