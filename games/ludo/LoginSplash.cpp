/*
 * Loads the menu scene 1.5 s after the splash starts.
 */
#include "games/ludo/LoginSplash.h"

#include "engine/Scenes.h"

void LoginSplash::Start() {
    after(shown, [] { Scenes::Instance->load("MenuScene"); });
}
