#pragma once

#include "engine/Shown.h"

#include <QObject>

/// One of the four places around the board, as the board shows it: who sits there, their score, their die
/// and their turn ring.
class LudoNumberPlayerControlOffline : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The match makes its places.")
    Q_PROPERTY(int place READ placeIndex CONSTANT)
    SHOWN(bool, seated)
    SHOWN(int, SeatIndex, -1)
    SHOWN(QString, userName)
    SHOWN(QString, userId)
    SHOWN(bool, bot)
    /// The score label; the end of the match reads it back.
    SHOWN(int, score)
    /// The seat's turn is running.
    SHOWN(bool, active)
    /// The turn ring shows, running down over `TotalTime` seconds from when it started.
    SHOWN(bool, ringShown)
    SHOWN(double, TotalTime, 10)
    /// Goes up with every new ring, so the board restarts its animation.
    SHOWN(int, ringCount)
    SHOWN(int, diceValue)
    SHOWN(bool, rolling)
    /// The die takes a tap.
    SHOWN(bool, dieEnabled)
    /// Sixes in a row this turn, for the markers.
    SHOWN(int, sixes)
    /// Turns missed, for the markers of a table server's match.
    SHOWN(int, lives)

public:
    explicit LudoNumberPlayerControlOffline(int place, QObject* parent = nullptr)
        : QObject(parent), place(place) {}

    int placeIndex() const { return place; }

    const int place;
};
