#pragma once

#include "engine/Behaviour.h"
#include "games/cardrooms/room/CoinLayer.h"

class BetAreas;
class ChipRack;
class Seats;

/// The simulated bets of a room: its seated players and the crowd marker throw coins into random areas
/// and raise those areas' totals, every 0.2 to 0.6 seconds while betting is open.
class Crowd : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    /// The crowd marker bobs while it throws.
    SHOWN(bool, active, false)

public:
    struct Table {
        CoinLayer* coins = nullptr;
        QList<int> chips;
        int areas = 0;
        /// How many seats are taken now; a room with none throws only from the crowd marker.
        std::function<int()> seats;
        /// Raises an area's total by a coin's value.
        std::function<void(int area, int value)> raise;
        std::function<void()> landed;
    };

    void setTable(Table table) { table_ = std::move(table); }
    /// The table of most rooms: the rack's chips into the room's areas, from its seats, with the coin-drop
    /// sounds of a throw and of a settlement.
    void seatAt(CoinLayer& coins, const ChipRack& chips, BetAreas& areas, const Seats& seats);
    /// Starts both throwers, unless they run already.
    void StartBet();
    void StopBet();
    bool running() const { return active; }

private:
    Task<> throwing(bool seated);

    Table table_;
    Routine seated_, marker_;
};
