#include "tests/driver/Replay.h"

namespace {

// The crash game, with the controls that a player taps there.
const ReplayedGame games[] = {
    {"Aviator.trelo", "bet1", {"bet1", "cashOut1", "bet2", "cancel2"}},
};

TEST_P(Replay, SpoiledTrafficNeitherStrandsThePlayerNorStoresAWalletNoServerSent) {
    play();
}

INSTANTIATE_TEST_SUITE_P(Games, Replay, testing::ValuesIn(games), Replay::name);

} // namespace
