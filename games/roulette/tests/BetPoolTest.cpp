/*
 * Checks that undo, clear and rebet keep the pool and the felt in step, with each stake entered in
 * both by hand.
 */
#include "games/roulette/BetPool.h"

#include "tests/support/Testing.h"

namespace {

TEST(RouletteBetPool, UndoClearAndRebetWorkOnTheFeltAlone) {
    FeltBets bets;
    BetPool pool;
    for (const auto& [space, value] : {std::pair{7, 10}, {7, 50}, {44, 100}}) {
        bets.ApplyBetFromManager(space, value);
        pool.Add(space, value);
    }
    EXPECT_EQ(pool.Undo(bets)->value, 100);
    EXPECT_EQ(bets.totalOn(44), 0);
    // Space 7 still holds 10 + 50, which is the 60 that Clear takes off and returns.
    EXPECT_EQ(bets.totalOn(7), 60);
    EXPECT_EQ(pool.Clear(bets), 60);
    EXPECT_EQ(bets.sum(), 0);

    bets.ApplyBetFromManager(7, 10);
    pool.Add(7, 10);
    pool.ResetStatus();
    bets.clearAll();
    // ResetStatus ends the undo but keeps the stakes for Rebet.
    EXPECT_FALSE(pool.canUndo());
    // A rebet places the last stake of each space again, as far as the limit allows.
    EXPECT_EQ(pool.Rebet(bets, [](int stake) { return stake <= 3000; }), 10);
    EXPECT_EQ(bets.totalOn(7), 10);
    bets.clearAll();
    EXPECT_EQ(pool.Rebet(bets, [](int) { return false; }), 0);
}

} // namespace
