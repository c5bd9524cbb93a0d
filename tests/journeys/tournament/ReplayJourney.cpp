#include "tests/driver/Replay.h"

namespace {

// The tournament list and its table, with the controls that a player taps there.
const ReplayedGame games[] = {
    {"Select_Tournament", "tournamentRow0", {"action0", "deck"}},
};

TEST_P(Replay, SpoiledTrafficNeitherStrandsThePlayerNorStoresAWalletNoServerSent) {
    play();
}

INSTANTIATE_TEST_SUITE_P(Games, Replay, testing::ValuesIn(games), Replay::name);

} // namespace
