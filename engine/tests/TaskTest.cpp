/*
 * Checks how coroutine tasks wait, end, fail and die with their owners. The fixture installs a
 * manual clock, so a delay ends when a test advances the time, and tasks leave their marks in one
 * list that shows which of them got how far. The last test uses the real clock instead.
 */
#include "engine/Behaviour.h"
#include "engine/SystemClock.h"
#include "tests/support/ManualClock.h"
#include "tests/support/Testing.h"

#include <QTest>

namespace {

using testing::ElementsAre;

struct Tasks : testing::Test {
    Task<> note(QString text, Seconds time) {
        co_await delay(time);
        notes += text;
    }

    Task<int> failing() {
        co_await delay(1s);
        throw Failure("no link");
    }

    ManualClock clock;
    // Declared after the clock, so that the installation is undone before the clock is destroyed.
    Subscription installed = Clock::install(clock, clock);
    QStringList notes;
};

TEST_F(Tasks, DelaysEndInOrderAndAskForNoFrames) {
    Behaviour owner;
    owner.start(note("late", 2s));
    owner.start(note("early", 0.5s));
    EXPECT_FALSE(clock.wantsFrames());
    clock.advance(1.99s);
    EXPECT_THAT(notes, ElementsAre("early"));
    clock.advance(0.01s);
    EXPECT_THAT(notes, ElementsAre("early", "late"));
}

TEST_F(Tasks, DieWithTheirOwner) {
    std::function<void(int)> reply;
    // A coroutine lambda keeps its captures in the lambda object, not in the coroutine, so it
    // needs a name and must outlive the task.
    const auto wait = [&]() -> Task<> {
        Completion<int> answer;
        reply = answer.resolver();
        notes += QString::number(co_await answer);
    };
    {
        Behaviour owner;
        owner.start(wait());
        owner.after(1s, [&] { notes += "delayed call"; });
    }
    // The resolver outlives the task that waited for it, and calling it now must wake nothing.
    reply(7);
    clock.advance(2s);
    EXPECT_TRUE(notes.isEmpty());
}

TEST_F(Tasks, ANewTaskOvertakesTheOldOne) {
    Routine loading(note("old", 1s));
    // The assignment ends the old task, which would have made its note after 1 second.
    loading = note("new", 2s);
    clock.advance(3s);
    EXPECT_THAT(notes, ElementsAre("new"));
    EXPECT_FALSE(loading.running());
}

TEST_F(Tasks, ARoutineMayDestroyItsOwnOwner) {
    auto owner = std::make_unique<Behaviour>();
    const auto leave = [&]() -> Task<> {
        co_await delay(1s);
        // Destroys the routine that is running this very line; it must not get past its next wait.
        owner.reset();
        co_await note("after the end", 0s);
    };
    owner->start(leave());
    clock.advance(2s);
    EXPECT_TRUE(notes.isEmpty());
}

TEST_F(Tasks, AFailureEndsTheRoutineUnlessItIsAttempted) {
    const auto plain = [&]() -> Task<> {
        co_await failing();
        notes += "went on";
    };
    const Routine routine(plain());
    // Running keeps the outcome, so the failure can be read here, whereas the plain routine just
    // ends.
    const Running attempted(failing());
    clock.advance(1s);
    EXPECT_TRUE(notes.isEmpty());
    EXPECT_FALSE(routine.running());
    EXPECT_FALSE(attempted.outcome);
    EXPECT_EQ(attempted.outcome.error, "no link");
}

TEST_F(Tasks, TogetherEndsWithItsSlowestTask) {
    const Running both(together(note("slow", 2s), note("quick", 1s)));
    clock.advance(1.5s);
    EXPECT_FALSE(both.done());
    clock.advance(0.5s);
    EXPECT_TRUE(both.done());
    EXPECT_THAT(notes, ElementsAre("quick", "slow"));
}

TEST(SystemClock, RunsTimersAndFramesOnWallTime) {
    SystemClock clock;
    int frames = 0;
    bool rang = false;
    const auto timer = clock.after(30ms, [&] { rang = true; });
    const auto listener = clock.everyFrame([&](Seconds) { ++frames; });
    EXPECT_EQ(frames, 0);
    // The 10 seconds are only a limit for slow machines; the wait ends as soon as the condition
    // holds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return rang && frames > 1; }, 10'000));
    EXPECT_GE(clock.now(), 30ms);
}

} // namespace
