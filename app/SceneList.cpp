/*
 * Builds the table that ties each scene key to a QML file and, where a third field is given, to a
 * content pack. App hands the list to its QuickScenes together with the folder that holds the QML,
 * which is why the paths here are short and carry no extension. Each call builds a fresh list.
 */
#include "app/SceneList.h"

// Order matters, because the place is the build index: an entry put in above Aviator.trelo, now
// the fifth, would move it and every scene after it on by one, while one added at the end moves
// none. Keys need not have a file of their own: HomePage.trelo and OPTHomePage both open
// App/HomeScene. Nor must a pack bear the scene's name, as PokerGamePlay.trelo takes TeenPatti.
// Entries with two fields, such as pokertable, name no pack.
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
        {"ColourWheel.trelo", "Colour/ColourWheelScene", "ColourWheel"},
        {"ColourPeriod.trelo", "Colour/ColourPeriodScene", "ColourPeriod"},

        // Roulette
        {"Roulette.trelo", "Roulette/RouletteScene", "Roulette"},
        {"Roulette2D.trelo", "Roulette/Roulette2DScene", "Roulette"},

        // Slot
        {"Slot.trelo", "Slot/SlotScene", "Slot"},

        // Rummy
        {"PointTable.trelo", "CardTables/PointTablesScene", "Rummy"},
        {"Join_Table(Pool).trelo", "Rummy/PoolListScene", "Rummy"},
        {"Join_Table(Deal).trelo", "Rummy/DealListScene", "Rummy"},
        {"Rummy_13.trelo", "Rummy/PointRummyScene", "Rummy"},
        {"Pool_Rummy.trelo", "Rummy/PoolRummyScene", "Rummy"},
        {"DealRummy.trelo", "Rummy/DealRummyScene", "Rummy"},
        {"Select_Tournament", "Tournament/SelectTournamentScene"},
        {"Select Tournament", "Tournament/SelectTournamentScene"},
        {"Tournament_Rummy.trelo", "Tournament/TournamentRummyScene", "Rummy"},

        // Teen Patti and poker
        {"TeenPattiTables.trelo", "CardTables/TeenPattiTablesScene", "TeenPatti"},
        {"TeenPatti_GamePlay.trelo", "CardTables/TeenPattiScene", "TeenPatti"},
        {"pokertable", "CardTables/PokerTablesScene"},
        {"PokerGamePlay.trelo", "CardTables/PokerScene", "TeenPatti"},
        {"Rummy_13_Private.trelo", "CardTables/PrivateRummyScene", "Rummy"},

        // Ludo
        {"LoginSplash", "Ludo/LudoSplash"},
        {"MenuScene", "Ludo/LudoScene"},
        {"LudoClassicModeOffline", "Ludo/LudoScene"},
    };
}
