#include "tests/driver/Replay.h"

namespace {

// Both roulette tables, with the controls that a player taps there.
const ReplayedGame games[] = {
    {"Roulette.trelo", "countdown", {"chip10", "space_red", "space_high7", "repeat"}},
    {"Roulette2D.trelo", "countdown", {"chip10", "area2", "area17"}},
};

TEST_P(Replay, SpoiledTrafficNeitherStrandsThePlayerNorStoresAWalletNoServerSent) {
    play();
}

INSTANTIATE_TEST_SUITE_P(Games, Replay, testing::ValuesIn(games), Replay::name);

} // namespace
