#include "tests/driver/Replay.h"

namespace {

// Every wheel room, with the controls that a player taps there.
const ReplayedGame games[] = {
    {"AnimalRoulette.trelo", "timerText", {"chip10", "lion", "shark"}},
    {"CarRoulette.trelo", "timerText", {"chip10", "volt", "comet"}},
    {"HeadTail.trelo", "timerText", {"chip10", "head", "tail"}},
    {"JhandiMunda.trelo", "timerText", {"chip10", "heart", "flag"}},
    {"RedBlack.trelo", "timerText", {"chip10", "red", "pair"}},
};

TEST_P(Replay, SpoiledTrafficNeitherStrandsThePlayerNorStoresAWalletNoServerSent) {
    play();
}

INSTANTIATE_TEST_SUITE_P(Games, Replay, testing::ValuesIn(games), Replay::name);

} // namespace
