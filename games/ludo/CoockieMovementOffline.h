#pragma once

#include "engine/Shown.h"

#include <QObject>
#include <QPointF>

/// One token: where it stands on its place's path, and how the board draws it there.
class CoockieMovementOffline : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The match makes its tokens.")
    /// -1 in the yard, 0 to 56 on the path, 56 home.
    SHOWN(int, myLastBoxIndex, -1)
    SHOWN(int, seatIndex)
    /// The board place whose path and colour the token has.
    SHOWN(int, place)
    /// Its place in its seat's list of four, by which a move names it.
    SHOWN(int, cookieStaticIndex)
    /// The centre of the token in grid cells, with its stacking offset.
    SHOWN(QPointF, spot)
    SHOWN(double, size, 1)
    SHOWN(int, order)
    /// It may move with the value rolled, and takes a tap.
    SHOWN(bool, highlighted)
    /// The token has reached home and is no longer drawn.
    SHOWN(bool, hidden)
    /// Goes up by one for every step, so the board can pulse it.
    SHOWN(int, stepCount)

public:
    CoockieMovementOffline(int seat, int place, int index, QObject* parent = nullptr);

    bool inYard() const { return myLastBoxIndex == -1; }
    /// On the path, with the die fitting into the cells that are left.
    bool TokenRemainingBoxCount(int diceValue) const;

    /// The token's last landing cell was safe.
    bool isSafeMode = false;
    /// When it came onto the cell where it stands: the earlier one is drawn first and captured first.
    quint64 arrival = 0;
};
