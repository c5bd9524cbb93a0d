#include "tests/driver/Replay.h"

namespace {

// The lobby and the wallet, with the controls that a player taps there.
const ReplayedGame games[] = {
    {"HomePage.trelo", "walletButton", {"welcomePopUpClose", "dailyRewardsPopUpClose", "walletButton"}},
};

TEST_P(Replay, SpoiledTrafficNeitherStrandsThePlayerNorStoresAWalletNoServerSent) {
    play();
}

INSTANTIATE_TEST_SUITE_P(Games, Replay, testing::ValuesIn(games), Replay::name);

} // namespace
