#pragma once

#include "account/SpriteManager.h"

/// The run-wide services of this folder. They wake after those of the kit.
struct AccountServices {
    SpriteManager pictures;
};
