#pragma once

#include "engine/Scenes.h"

/// Every scene of the app. A scene's place in the list is its build index.
QList<SceneEntry> sceneList();
