#include "app/SceneList.h"

QList<SceneEntry> sceneList() {
    // Key, QML file, content pack.
    return {
        {"Loading", "Kit/LoadingScene"},
        {"LoginRegister.trelo", "App/HomeScene", "Login-Home"},
        {"HomePage.trelo", "App/HomeScene", "Login-Home"},
        {"OPTHomePage", "App/HomeScene", "Login-Home"},

        // Crash

        // Card rooms

        // Wheel and dice rooms

        // Colour prediction

        // Roulette

        // Slot

        // Rummy

        // Teen Patti and poker

        // Ludo
        {"LoginSplash", "Ludo/LudoSplash"},
        {"MenuScene", "Ludo/LudoScene"},
        {"LudoClassicModeOffline", "Ludo/LudoScene"},
    };
}
