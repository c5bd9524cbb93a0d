/*
 * Keeps two records of a round: every chip in the order placed, for undo, and each space once, for
 * clear and rebet. The stakes themselves stay in `FeltBets`, which the caller passes in.
 */
#include "games/roulette/BetPool.h"

void BetPool::Add(int space, int value) {
    footprints_.append({space, value});
    if (!betsList_.contains(space))
        betsList_.append(space);
}

std::optional<BetPool::BetFootprint> BetPool::Undo(FeltBets& bets) {
    if (footprints_.isEmpty())
        return std::nullopt;
    const BetFootprint last = footprints_.takeLast();
    bets.takeBack(last.betSpace, last.value);
    // With two chips of 5 on a space, the first undo leaves 5 and the space stays listed; the
    // second leaves 0 and drops it.
    if (bets.totalOn(last.betSpace) == 0)
        betsList_.removeOne(last.betSpace);
    return last;
}

int BetPool::Clear(FeltBets& bets) {
    int returned = 0;
    for (const int space : std::as_const(betsList_)) {
        returned += bets.totalOn(space);
        bets.clear(space);
    }
    footprints_.clear();
    return returned;
}

int BetPool::Rebet(FeltBets& bets, const std::function<bool(int)>& allow) {
    int placed = 0;
    for (const int space : std::as_const(rebetList_)) {
        const FeltBets::BetSpace* last = bets.find(space);
        // A refused stake is skipped whole, and later spaces still get their chance.
        if (!last || last->lastBet == 0 || !allow(last->lastBet))
            continue;
        const int stake = last->lastBet;
        bets.ApplyBetFromManager(space, stake);
        Add(space, stake);
        placed += stake;
    }
    return placed;
}

void BetPool::ResetStatus() {
    footprints_.clear();
    // The copy has to come before the clear, or a rebet would have nothing to repeat.
    rebetList_ = betsList_;
    betsList_.clear();
}
