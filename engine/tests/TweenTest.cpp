/*
 * Checks animations of a Qt Quick item at chosen moments of a manual clock. Most tests start a
 * tween or a sequence, advance the time part of the way, and compare the item's state with the
 * value worked out for that moment.
 */
#include "engine/Tween.h"

#include "tests/support/ManualClock.h"
#include "tests/support/Testing.h"

namespace {

struct Tweens : testing::Test {
    Task<> moveThenTurn() {
        co_await tween::move(item.get(), {100, 40}, 0.25s, QEasingCurve::Linear);
        co_await together(tween::rotate(item.get(), 90, 0.25s), tween::scale(item.get(), 2, 0.1s));
    }

    ManualClock clock;
    Subscription installed = Clock::install(clock, clock);
    std::unique_ptr<QQuickItem> item = std::make_unique<QQuickItem>();
};

TEST_F(Tweens, ASequenceKeepsItsTimeBetweenFramesAndThenAsksForNone) {
    const Running sequence(moveThenTurn());
    clock.advance(0.1s);
    EXPECT_EQ(item->position(), QPointF(40, 16));
    // The move takes 0.25 seconds and the pair after it as long as its slower half, 0.25, so 0.49
    // falls just short of the end.
    clock.advance(0.39s);
    EXPECT_FALSE(sequence.done());
    clock.advance(0.01s);
    EXPECT_TRUE(sequence.done());
    EXPECT_EQ(item->position(), QPointF(100, 40));
    EXPECT_EQ(item->rotation(), 90);
    EXPECT_EQ(item->scale(), 2);
    EXPECT_FALSE(clock.wantsFrames());
}

TEST_F(Tweens, OutliveTheirItemAndStayOnSchedule) {
    const Running sequence(moveThenTurn());
    clock.advance(0.1s);
    // The item goes in mid-move, so the second step starts with a null item and must still take
    // its time.
    item.reset();
    clock.advance(0.3s);
    EXPECT_FALSE(sequence.done());
    clock.advance(0.1s);
    EXPECT_TRUE(sequence.done());
}

TEST_F(Tweens, AStoppedOneLeavesTheItemWhereItIs) {
    Routine routine(tween::scale(item.get(), 3, 1s, QEasingCurve::InQuad));
    clock.advance(0.5s);
    routine.stop();
    clock.advance(1s);
    // InQuad has covered 0.5 * 0.5 = 0.25 of the way from 1 to 3 here.
    EXPECT_NEAR(item->scale(), 1.5, 1e-9);
}

TEST_F(Tweens, AJumpPeaksHalfWayAndAPathKeepsItsSpeedRoundCorners) {
    Routine routine(tween::jump(item.get(), {100, 0}, 30, 1, 1s));
    clock.advance(0.5s);
    EXPECT_EQ(item->position(), QPointF(50, -30));
    clock.advance(0.5s);

    routine = tween::path(item.get(), {{100, 100}, {400, 100}}, 1s);
    clock.advance(0.5s);
    // The path is 100 down and 300 across; half of 400 lies 100 past the corner.
    EXPECT_EQ(item->position(), QPointF(200, 100));
    clock.advance(0.5s);
    EXPECT_EQ(item->position(), QPointF(400, 100));
}

} // namespace
