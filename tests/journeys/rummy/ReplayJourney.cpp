#include "tests/driver/Replay.h"

namespace {

// Each rummy list and its table, and the practice table, with the controls that a player taps there.
const ReplayedGame games[] = {
    {"PointTable.trelo", "play0", {"play0", "deck", "groupButton", "dropButton"}},
    {"Join_Table(Pool).trelo", "play0", {"play0", "deck", "dropButton"}},
    {"Join_Table(Deal).trelo", "play0", {"play0", "deck", "dropButton"}},
    {"Rummy_13.trelo", "handCard", {"deck", "groupButton"}},
};

TEST_P(Replay, SpoiledTrafficNeitherStrandsThePlayerNorStoresAWalletNoServerSent) {
    play();
}

INSTANTIATE_TEST_SUITE_P(Games, Replay, testing::ValuesIn(games), Replay::name);

} // namespace
