#pragma once

#include "games/roulette/FeltBets.h"

#include <QList>

#include <optional>

/// The chips placed this round, in order, for a local undo, clear and rebet. None of them talks to the
/// server, so the table binds no control to them: its clear and repeat are the server's cancel and repeat.
class BetPool {
public:
    struct BetFootprint {
        int betSpace = 0;
        int value = 0;
    };

    void Add(int space, int value);
    /// Takes the last chip off its space; gives what it returned.
    std::optional<BetFootprint> Undo(FeltBets& bets);
    /// Empties every space of this round; gives the sum returned.
    int Clear(FeltBets& bets);
    /// Places the last bets of the previous round again, as far as `allow` lets each; gives the sum placed.
    int Rebet(FeltBets& bets, const std::function<bool(int)>& allow);
    /// The round ends: its spaces become those that a rebet repeats.
    void ResetStatus();

    bool canUndo() const { return !footprints_.isEmpty(); }

private:
    QList<BetFootprint> footprints_;
    QList<int> betsList_;
    QList<int> rebetList_;
};
