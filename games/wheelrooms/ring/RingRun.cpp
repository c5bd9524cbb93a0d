/*
 * Plans how far a ring's light runs and where it rests.
 */
#include "games/wheelrooms/ring/RingRun.h"

#include "engine/Numbers.h"

RingRun RingRun::plan(int lights, const QString& position, int laps) {
    if (lights <= 0)
        return {};
    const auto stop = parseInt(position);
    if (!stop || *stop < 1 || *stop > lights)
        return {lights * laps, std::nullopt};
    // 12 lights, one lap and stop "11" give 22 steps, ending on light 10.
    return {lights * laps + *stop - 1, *stop - 1};
}
