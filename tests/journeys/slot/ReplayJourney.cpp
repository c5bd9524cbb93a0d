#include "tests/driver/Replay.h"

namespace {

// The slot machine, with the controls that a player taps there.
const ReplayedGame games[] = {
    {"Slot.trelo", "betButton", {"betButton"}},
};

TEST_P(Replay, SpoiledTrafficNeitherStrandsThePlayerNorStoresAWalletNoServerSent) {
    play();
}

INSTANTIATE_TEST_SUITE_P(Games, Replay, testing::ValuesIn(games), Replay::name);

} // namespace
