/*
 * Runs the shared Replay test once for each room in the table, which names the scene, an item to
 * watch and the controls to tap.
 */
#include "tests/driver/Replay.h"

namespace {

// Every card room, with the controls that a player taps there.
const ReplayedGame games[] = {
    {"AndarBahar.trelo", "timerText", {"chip10", "andar", "bahar"}},
    {"AndarBaharPlus.trelo", "timerText", {"chip10", "spade", "heart"}},
    {"Baccarat.trelo", "timerText", {"chip50", "player", "banker"}},
    {"DragonTiger.trelo", "timerText", {"chip10", "dragon", "tie"}},
    {"SevenUpDown.trelo", "timerText", {"chip50", "up", "seven"}},
    {"JackpotTeenPatti.trelo", "timerText", {"chip10", "pair", "set"}},
};

TEST_P(Replay, SpoiledTrafficNeitherStrandsThePlayerNorStoresAWalletNoServerSent) {
    play();
}

// GoogleTest needs the generated names to be unique and made of letters, digits and underscores
// only.
INSTANTIATE_TEST_SUITE_P(Games, Replay, testing::ValuesIn(games), Replay::name);

} // namespace
