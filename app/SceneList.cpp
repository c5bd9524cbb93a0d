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
        {"AndarBahar.trelo", "CardRooms/AndarBaharScene", "AndarBahar"},
        {"AndarBaharPlus.trelo", "CardRooms/AndarBaharPlusScene", "AndarBaharPlus"},
        {"Baccarat.trelo", "CardRooms/BaccaratScene", "Baccarat"},
        {"DragonTiger.trelo", "CardRooms/DragonTigerScene", "DragonTiger"},
        {"SevenUpDown.trelo", "CardRooms/SevenUpDownScene", "SevenUpDown"},
        {"JackpotTeenPatti.trelo", "CardRooms/JackpotTeenPattiScene", "JackpotTeenPatti"},

        // Wheel and dice rooms
        {"AnimalRoulette.trelo", "WheelRooms/AnimalRouletteScene", "AnimalRoulette"},
        {"CarRoulette.trelo", "WheelRooms/CarRouletteScene", "CarRoulette"},
        {"HeadTail.trelo", "WheelRooms/HeadTailScene", "HeadTail"},
        {"JhandiMunda.trelo", "WheelRooms/JhandiMundaScene", "JhandiMunda"},
        {"RedBlack.trelo", "WheelRooms/RedBlackScene", "RedBlack"},

        // Colour prediction

        // Roulette

        // Slot

        // Rummy

        // Teen Patti and poker

        // Ludo
    };
}
