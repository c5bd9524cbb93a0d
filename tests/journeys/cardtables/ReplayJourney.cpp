#include "tests/driver/Replay.h"

namespace {

// The teen patti and poker lists and their tables, with the controls that a player taps there.
const ReplayedGame games[] = {
    {"TeenPattiTables.trelo", "play0", {"play0", "blindButton", "seeButton", "sideShowButton"}},
    {"pokertable", "play0", {"play0", "checkButton", "raiseButton"}},
};

TEST_P(Replay, SpoiledTrafficNeitherStrandsThePlayerNorStoresAWalletNoServerSent) {
    play();
}

INSTANTIATE_TEST_SUITE_P(Games, Replay, testing::ValuesIn(games), Replay::name);

} // namespace
