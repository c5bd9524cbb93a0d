#pragma once

#include "engine/Behaviour.h"
#include "engine/Rows.h"

/// Where a coin can be: a seat, the crowd marker, a bet area or the collection point above the table.
/// `x` and `y` are a point inside an area, from 0 to 1 of its width and height.
struct Place {
    enum Kind { Own, Seat, Crowd, Area, Collect };
    Kind kind = Own;
    int index = 0;
    double x = 0.5, y = 0.5;
};

/// One coin of the pool. A slot that is not `live` is hidden and waits to be thrown again, so that the
/// table never makes or destroys an item while coins fly.
struct CoinRow {
    bool live = false;
    int value = 0;
    int fromKind = 0, fromIndex = 0;
    double fromX = 0, fromY = 0, fromScale = 1;
    int toKind = 0, toIndex = 0;
    double toX = 0, toY = 0, toScale = 1;
    /// Milliseconds of the flight, and of the settling scale after it.
    int flight = 0, settle = 0;
    /// Changes with every flight, which starts the delegate's animation.
    int serial = 0;
    RECORD(live, value, fromKind, fromIndex, fromX, fromY, fromScale, toKind, toIndex, toX, toY, toScale,
           flight, settle, serial)
};

/// The coins on a room's table, and the settlement that sends them to the winners at the end of a round.
/// Sizes are relative: a coin starts its throw at `thrownScale` and rests at `restingScale`.
class CoinLayer : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    ROWS(CoinRow, rows)
    SHOWN(double, thrownScale, 0.4)
    SHOWN(double, restingScale, 0.3)

public:
    static constexpr int mostToPlayer = 10;

    /// Throws a coin of a chip's value from a place into an area; gives its id.
    int throwCoin(int value, Place from, Place into, Seconds flight = 0.8s, Seconds settle = 0.2s);
    /// Sends a coin on from where it is.
    void fly(int id, Place to, Seconds flight, double scale);
    /// A settled coin's way to the player's seat, or to one of `seats` simulated seats at random.
    void MoveCoinToUserProfile(int id, Seconds flight);
    void MoveCoinToRandomProfile(int id, int seats, Seconds flight);
    void remove(int id);
    void clear();
    /// The coins on the table, oldest first.
    const QList<int>& live() const { return live_; }
    /// Forgets the coins without taking them off the table, as a room that lists only the new ones.

    /// What the end of a round does with the coins: thins them, gathers them at the collection point,
    /// drops them on the winning area and hands them to the seats, at most `mostToPlayer` to the player
    /// when the player staked and won. `arrived` runs once, when the first coin has reached a seat.
    struct Payout {
        /// -1 for a room whose coins go from the collection point straight to the seats.
        int winningArea = 0;
        bool playerStaked = false;
        /// Asked when the coins are handed out, so that a result that came meanwhile counts.
        std::function<bool()> playerWon;
        int seats = 0;
        /// Whether the coins first thin out, where they gather, and whether they clink as they land.
        bool thin = true;
        Place gatherAt{Place::Collect};
        bool sounds = true;
        Seconds gather = 0.6s, drop = 0.6s, hand = 0.7s;
    };
    Task<> MoveAllCoinsIntoTop(Payout payout, std::function<void()> arrived = {});

    /// The positions of the coins that the thinning takes, from a table of `count`.
    static QList<int> thinned(int count);

signals:
    /// For the sounds of the settlement: the coins gather, land, or go to the player.
    void coinsLanded();

private:
    int freeSlot();
    Place placeOf(int id) const;

    QList<int> live_;
};
