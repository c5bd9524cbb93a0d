#pragma once

#include "uikit/navigation/BackButton.h"
#include "uikit/navigation/ProfileManager.h"
#include "uikit/navigation/SceneLoader.h"

/// The run-wide services of this folder. They wake after those of the core.
struct KitServices {
    SceneLoader sceneLoader;
    ProfileManager profile;
    BackButton backButton;
};
