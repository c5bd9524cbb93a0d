#pragma once

#include "engine/Numbers.h"

#include <algorithm>

/// How full a room's timer ring is: the seconds left against the longest count seen, from 1 down to 0. A
/// text that is no number reads as 0.
class TimerShare {
public:
    double of(const QString& seconds) {
        const int left = parseInt(seconds).value_or(0);
        longest_ = std::max(longest_, left);
        return std::clamp(double(left) / longest_, 0.0, 1.0);
    }

private:
    int longest_ = 1;
};
