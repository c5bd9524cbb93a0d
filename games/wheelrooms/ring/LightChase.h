#pragma once

#include "engine/Task.h"
#include "games/wheelrooms/ring/RingRun.h"

#include <functional>

/// Plays a ring run: lights `show(light)` one step after the other, each `step` long. It keeps to the game
/// clock rather than to a count of waits, so that frames that come late never slow the run down.
Task<> chase(RingRun run, int lights, Seconds step, std::function<void(int light)> show);
