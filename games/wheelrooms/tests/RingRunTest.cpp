#include "games/wheelrooms/ring/RingRun.h"

#include <gtest/gtest.h>

namespace {

TEST(RingRun, RunsTheLapsAndThenOnToTheStop) {
    struct Case {
        int lights;
        QString position;
        int laps;
        int steps;
        std::optional<int> stop;
    };
    const QList<Case> cases = {
        {24, "1", 1, 24, 0},              // one full lap, back on the first light
        {24, "24", 1, 47, 23},            // a lap and on to the last light
        {24, "7", 3, 78, 6},              // three laps, as the car ring runs
        {24, "0", 1, 24, std::nullopt},   // not on the ring: the laps, and no light stays
        {24, "25", 1, 24, std::nullopt},  // past the last light
        {24, "", 1, 24, std::nullopt},    // no stop at all
        {24, "3.5", 1, 24, std::nullopt}, // not a whole number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position.toStdString());
        const RingRun run = RingRun::plan(c.lights, c.position, c.laps);
        EXPECT_EQ(run.steps, c.steps);
        EXPECT_EQ(run.stop, c.stop);
        if (run.stop)
            EXPECT_EQ(run.lightAt(run.steps, c.lights), *run.stop);
    }
}

} // namespace
