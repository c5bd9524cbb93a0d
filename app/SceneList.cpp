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
        {"PointTable.trelo", "Rummy/PointTableScene", "Rummy"},
        {"Join_Table(Pool).trelo", "Rummy/PoolListScene", "Rummy"},
        {"Join_Table(Deal).trelo", "Rummy/DealListScene", "Rummy"},
        {"Rummy_13.trelo", "Rummy/PointRummyScene", "Rummy"},
        {"Pool_Rummy.trelo", "Rummy/PoolRummyScene", "Rummy"},
        {"DealRummy.trelo", "Rummy/DealRummyScene", "Rummy"},

        // Teen Patti and poker

        // Ludo
    };
}
