#include "app/SceneList.h"

QList<SceneEntry> sceneList() {
    // Key, QML file, content pack.
    return {
        {"Loading", "Kit/LoadingScene"},
        {"LoginRegister.trelo", "Account/LoginScene", "Login-Home"},
        {"HomePage.trelo", "App/HomeScene", "Login-Home"},
        {"OPTHomePage", "App/HomeScene", "Login-Home"},

        // Crash
        {"Aviator.trelo", "Crash/CrashScene", "Aviator"},

        // Card rooms

        // Wheel and dice rooms

        // Colour prediction

        // Roulette

        // Slot

        // Rummy

        // Teen Patti and poker

        // Ludo
    };
}
