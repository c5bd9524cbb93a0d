#include "tests/driver/Replay.h"

namespace {

// Both colour tables, with the controls that a player taps there.
const ReplayedGame games[] = {
    {"ColourWheel.trelo", "timerText", {"chip10", "area3"}},
    {"ColourPeriod.trelo", "timer", {"area3", "amount10", "confirmBet"}},
};

TEST_P(Replay, SpoiledTrafficNeitherStrandsThePlayerNorStoresAWalletNoServerSent) {
    play();
}

INSTANTIATE_TEST_SUITE_P(Games, Replay, testing::ValuesIn(games), Replay::name);

} // namespace
