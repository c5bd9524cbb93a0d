#pragma once

#include "engine/Service.h"

/// What the navigation remembers for the length of a run.
struct ProfileManager : Service<ProfileManager> {
    ProfileManager() : Service(this) {}

    /// Ludo has been opened before, so its splash is skipped.
    bool ludoloaded = false;
};
