/*
 * Checks the easing curves against Qt's and against fixed numbers, then the tweens, sequences,
 * groups and counting values built on them. The tween tests run on a manual clock installed for
 * the length of a test, so a tween moves only when the test advances time. They watch it through
 * `value`, `completions` and `notes`, which the callbacks of the helpers `tween` and `step` fill
 * in.
 */
#include "uikit/tween/SimpleTween.h"

#include "tests/support/ManualClock.h"
#include "tests/support/Testing.h"
#include "uikit/tween/TweenIntValue.h"
#include "uikit/tween/TweenSeq.h"

#include <QEasingCurve>
#include <QQuickItem>

namespace {

using enum EaseAnim;
using testing::ElementsAre;

TEST(EaseCurves, AgreeWithQtWhereQtHasThem) {
    // Qt's families in our order; its elastic curves are different ones.
    using Qt = QEasingCurve;
    const std::map<EaseAnim, Qt::Type> families{
        {EaseInSine, Qt::InSine},   {EaseInQuad, Qt::InQuad},   {EaseInCubic, Qt::InCubic},
        {EaseInQuart, Qt::InQuart}, {EaseInQuint, Qt::InQuint}, {EaseInExpo, Qt::InExpo},
        {EaseInCirc, Qt::InCirc},   {EaseInBack, Qt::InBack},   {EaseInBounce, Qt::InBounce}};
    for (const auto& [ours, theirs] : families) {
        for (const int kind : {0, 1, 2}) {
            // Adding `kind` walks from In to Out to InOut, so both enums must keep those three
            // adjacent in each family.
            const QEasingCurve reference(Qt::Type(theirs + kind));
            for (const double u : {0.0, 0.13, 0.4, 0.5, 0.77, 0.95, 1.0})
                EXPECT_NEAR(EaseFunc(EaseAnim(int(ours) + kind), u), reference.valueForProgress(u), 0.002)
                    << int(ours) + kind << " at " << u;
        }
    }
}

TEST(EaseCurves, ElasticOnesAreDampedSinesAndUnknownOnesAreLinear) {
    EXPECT_NEAR(EaseFunc(EaseInElastic, 0.2), 1.153428, 1e-6);
    // The curves mirror each other: 1 - 1.153428 = -0.153428. The in-out curve at 0.4 is half of
    // that, and at 0.6 it is 1 minus its value at 0.4.
    EXPECT_NEAR(EaseFunc(EaseOutElastic, 0.8), -0.153428, 1e-6);
    EXPECT_NEAR(EaseFunc(EaseInOutElastic, 0.4), -0.076714, 1e-6);
    EXPECT_EQ(EaseFunc(EaseInOutElastic, 0.5), 0.5);
    EXPECT_NEAR(EaseFunc(EaseInOutElastic, 0.6), 1.076714, 1e-6);
    // A number that names no curve gives the share back unchanged.
    EXPECT_EQ(EaseFunc(EaseAnim(31), 0.3), 0.3);
}

struct KitTweens : testing::Test {
    // Runs from 0 to 10, so `value` reads as ten times the share of time gone. The reference
    // returned lets a test chain further settings.
    SimpleTweenObject& tween(Seconds time) {
        return SimpleTween::Value(owner.get(), 0, 10, time)
            .SetOnUpdate([this](float now) { value = now; })
            .AddCompleteCallBack([this] { ++completions; });
    }

    // The step notes its name when it starts and calls `done` after `time`; whatever runs it
    // learns of its end only through that call.
    TweenStep step(const QString& name, Seconds time) {
        return [=, this](auto done) {
            notes += name;
            TweenExt::DelayAction(nullptr, time, done);
        };
    }

    ManualClock clock;
    // Declared after `clock`, so it is destroyed first and the installation never outlives the
    // clock it refers to.
    Subscription installed = Clock::install(clock, clock);
    std::unique_ptr<QQuickItem> owner = std::make_unique<QQuickItem>();
    // Outside the tween's range of 0 to 10, so -1 means that no update has come.
    float value = -1;
    int completions = 0;
    QStringList notes;
};

TEST_F(KitTweens, ATweenOfNoTimeWaitsItsDelayAndEndsOnTheNextFrame) {
    tween(0s).SetDelay(0.1s);
    clock.advance(0.1s);
    EXPECT_EQ(value, -1);
    clock.advance(clock.frame);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(clock.wantsFrames());
}

TEST_F(KitTweens, ACycledTweenRepeatsUntilCancelled) {
    tween(1s).SetCycled();
    clock.advance(2.5s);
    SimpleTween::Cancel(owner.get(), false);
    clock.advance(2s);
    // Two full rounds count, at 1 s and 2 s; the cancel at 2.5 s passes false and adds none,
    // leaving the value halfway at 5.
    EXPECT_EQ(completions, 2);
    EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(KitTweens, CancellingChoosesTheLastValueAndCompletesOnce) {
    const int id = tween(1s).ID;
    SimpleTween::Cancel(id, true, CancelCondition::SetEndValue);
    // The tween has already ended, so cancelling the same ID again must not complete it twice.
    SimpleTween::Cancel(id, true);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 1);

    tween(1s);
    SimpleTween::Cancel(owner.get(), false, 7.0F);
    EXPECT_EQ(value, 7);

    // Cancelling from within the completion must not complete the tween again: the count goes from
    // 1 to 2, not 3.
    tween(0.1s).AddCompleteCallBack([this] { SimpleTween::Cancel(owner.get(), true); });
    clock.advance(1s);
    EXPECT_EQ(completions, 2);
}

TEST_F(KitTweens, AValueDiesWithItsObjectButAMoveRunsOn) {
    QQuickItem stage;
    stage.setPosition({100, 0});
    owner->setParentItem(&stage);
    tween(1s);
    SimpleTween::Move(owner.get(), {100, 0, 0}, {200, 50, 0}, 1s).AddCompleteCallBack([this] {
        notes += "moved";
    });
    clock.advance(0.5s);
    // The move is given in scene coordinates: halfway is (150, 25), less the stage's 100 leaves
    // (50, 25) in the parent.
    EXPECT_EQ(owner->position(), QPointF(50, 25));
    owner.reset();
    clock.advance(0.5s);
    EXPECT_EQ(completions, 0);
    EXPECT_THAT(notes, ElementsAre("moved"));
}

TEST_F(KitTweens, ASequenceRunsInOrderAndABrokenOneNeverCompletes) {
    TweenSeq sequence;
    // With no steps, the completion runs at once, before any time passes.
    sequence.Start([this] { notes += "empty"; });
    sequence.Add(step("a", 1s));
    sequence.Add(step("b", 1s));
    sequence.StartCycle();
    clock.advance(2.5s);
    sequence.Break();

    // The broken run's last step ends during this one and must not push it on.
    sequence.Add(step("c", 2s));
    sequence.Start([this] { notes += "end"; });
    // "c" runs from 2.5 s to 4.5 s, and the stale "a" reports its end at 3 s. This stops at 4.4 s,
    // when nothing may have completed yet.
    clock.advance(1.9s);
    EXPECT_THAT(notes, ElementsAre("empty", "a", "b", "a", "c"));
    EXPECT_FALSE(sequence.IsComplete());
    clock.advance(0.2s);
    EXPECT_EQ(notes.last(), "end");
}

TEST_F(KitTweens, AGroupCompletesWithItsSlowestStep) {
    ParallelTween group;
    // The slowest step is in the middle, so neither the first nor the last one added can pass for
    // it.
    for (const Seconds time : {2s, 3s, 1s})
        group.Add(step("started", time));
    group.Start([this] { ++completions; });
    EXPECT_EQ(notes.size(), 3);
    clock.advance(2.9s);
    EXPECT_EQ(completions, 0);
    clock.advance(0.1s);
    EXPECT_EQ(completions, 1);
}

TEST_F(KitTweens, ACountTakesItsClampedTimeUpwardsAndNoneDownwards) {
    int shown = 0;
    TweenIntValue count(owner.get(), 100, 0.2s, 2s, true, [&](int now) { shown = now; });
    // 50 at 100 a second takes 0.5 s, so 0.4 s adds 40.
    count.Tween(150, 100);
    clock.advance(0.4s);
    EXPECT_EQ(shown, 140);
    // Going down jumps straight to the target, even with the upward count still running.
    count.Tween(100, 100);
    EXPECT_EQ(shown, 100);
    // 10000 at 100 a second would take 100 s; the upper limit cuts it to 2 s, so 1 s is halfway:
    // 100 + 5000.
    count.Tween(10100, 100);
    clock.advance(1s);
    EXPECT_EQ(shown, 5100);
}

} // namespace
