#pragma once

#include "tests/driver/Journey.h"
#include "tests/support/Mutations.h"

/// A scene, a control that shows that it is live, and what a player taps in it: bets, seats and moves, each
/// tapped whenever it shows, so that the replies to them are spoiled too.
struct ReplayedGame {
    const char* scene;
    const char* live;
    std::vector<const char*> taps;
};

/// Plays a game from the lobby while a seeded share of the sandbox's replies and events arrives spoiled:
/// members dropped, retyped, emptied or enlarged, messages repeated or overtaken. Nothing may crash or hang,
/// the way home must still work, and the stored wallet may only ever be a figure that a server sent.
///
/// A label's journeys run it for their games with
///     TEST_P(Replay, SpoiledTrafficNeitherStrandsThePlayerNorStoresAWalletNoServerSent) { play(); }
///     INSTANTIATE_TEST_SUITE_P(Games, Replay, testing::ValuesIn(games), Replay::name);
class Replay : public Journey, public testing::WithParamInterface<ReplayedGame> {
public:
    static std::string name(const testing::TestParamInfo<ReplayedGame>& info);

protected:
    Replay();

    void play();

private:
    quint32 seed() const;
    void watchStoredWallet();
    void checkStoredWallet();
    void tapWhatShows(const std::vector<const char*>& names);
    QQuickItem* closer(QQuickItem* item);
    QQuickItem* nextStepHome();
    void goHome();

    MutatingRelay relay_;
};
