#include "app/SceneList.h"

QList<SceneEntry> sceneList() {
    // Key, QML file, content pack.
    return {
        {"Loading", "Kit/LoadingScene"},
        {"LoginRegister.trelo", "App/HomeScene", "Login-Home"},
        {"HomePage.trelo", "App/HomeScene", "Login-Home"},
        {"OPTHomePage", "App/HomeScene", "Login-Home"},

        // Crash
        {"Aviator.trelo", "Crash/CrashScene", "Aviator"},

        // Card rooms

        // Wheel and dice rooms

        // Colour prediction

        // Roulette
        {"Roulette.trelo", "Roulette/RouletteScene", "Roulette"},
        {"Roulette2D.trelo", "Roulette/Roulette2DScene", "Roulette"},

        // Slot

        // Rummy

        // Teen Patti and poker

        // Ludo
    };
}
