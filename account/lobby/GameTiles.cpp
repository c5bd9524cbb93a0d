#include "account/lobby/GameTiles.h"

#include "engine/Scenes.h"
#include "uikit/navigation/GameSelection.h"
#include "uikit/navigation/LoaderScript.h"

namespace GameTiles {

namespace {

constexpr int bit(Category category) {
    return 1 << category;
}

using Opens = Tile::Opens;

Tile scene(const char* name, const char* picture, const char* key, int categories) {
    return {name, QString("Login-Home/tile-") + picture, key, Opens::Scene, categories};
}

Tile function(const char* name, const char* picture, Opens opens, int categories) {
    return {name, QString("Login-Home/tile-") + picture, {}, opens, categories};
}

bool has(const QString& key) {
    return Scenes::Instance->buildIndex(key) >= 0;
}

} // namespace

const QList<Tile>& all() {
    static const QList<Tile> tiles = {
        scene("Point Rummy", "point-rummy", "PointTable.trelo", bit(Rummy)),
        scene("Teen Patti", "teen-patti", "TeenPattiTables.trelo", bit(SmallGames)),
        scene("Andar Bahar", "andar-bahar", "AndarBahar.trelo", bit(SmallGames)),
        scene("Dragon Tiger", "dragon-tiger", "DragonTiger.trelo", bit(SmallGames)),
        scene("Colour Prediction", "colour-wheel", "ColourWheel.trelo", bit(CoinGames)),
        scene("Crash", "crash", "Aviator.trelo", bit(CoinGames)),
        scene("Seven Up Down", "seven-up-down", "SevenUpDown.trelo", bit(CoinGames)),
        scene("Baccarat", "baccarat", "Baccarat.trelo", bit(SmallGames)),
        scene("Jackpot Teen Patti", "jackpot-teen-patti", "JackpotTeenPatti.trelo", bit(SmallGames)),
        scene("Head & Tail", "head-tail", "HeadTail.trelo", bit(CoinGames)),
        scene("Red & Black", "red-black", "RedBlack.trelo", bit(CoinGames)),
        scene("Pool Rummy", "pool-rummy", "Join_Table(Pool).trelo", bit(Rummy)),
        function("Tournament Rummy", "tournament-rummy", Opens::Tournament, bit(Rummy)),
        scene("Roulette", "roulette", "Roulette.trelo", bit(Roulette)),
        scene("Slots", "slots", "Slot.trelo", bit(Slots)),
        function("Ludo", "ludo", Opens::Ludo, bit(SmallGames)),
        function("Poker", "poker", Opens::Poker, bit(SmallGames)),
        scene("Andar Bahar Plus", "andar-bahar-plus", "AndarBaharPlus.trelo", bit(SmallGames)),
        scene("Colour Period", "colour-period", "ColourPeriod.trelo", bit(CoinGames)),
        scene("Roulette 2D", "roulette-2d", "Roulette2D.trelo", bit(Roulette)),
        scene("Animal Roulette", "animal-roulette", "AnimalRoulette.trelo", bit(Roulette)),
        scene("Car Roulette", "car-roulette", "CarRoulette.trelo", bit(Roulette)),
        scene("Jhandi Munda", "jhandi-munda", "JhandiMunda.trelo", bit(CoinGames)),
        scene("Deal Rummy", "deal-rummy", "Join_Table(Deal).trelo", bit(Rummy)),
        function("Practice Rummy", "practice-rummy", Opens::PracticeRummy, bit(Rummy)),
    };
    return tiles;
}

bool built(const Tile& tile) {
    switch (tile.opens) {
    case Opens::Scene: return has(tile.scene);
    case Opens::PracticeRummy: return has("Rummy_13.trelo");
    case Opens::Ludo: return has("LoginSplash") && has("MenuScene");
    case Opens::Tournament: return has("Select_Tournament");
    case Opens::Poker: return has("pokertable");
    }
    return false;
}

void open(const Tile& tile, LoaderScript* progress) {
    if (!built(tile))
        return GameSelection::ShowComingSoon();
    switch (tile.opens) {
    case Opens::Scene: return AddressableDownload::CheckAndDownload(tile.scene, progress);
    case Opens::PracticeRummy: return GameSelection::PracticeRummy();
    case Opens::Ludo: return GameSelection::OpenLudo();
    case Opens::Tournament: return AddressableDownload::LoadRummyTournamentList();
    case Opens::Poker: return AddressableDownload::LoadPoker();
    }
}

} // namespace GameTiles
