/*
 * Gives a token its identity and tells whether a roll fits its path.
 */
#include "games/ludo/CoockieMovementOffline.h"

#include "games/ludo/LudoBoard.h"

CoockieMovementOffline::CoockieMovementOffline(int seat, int place, int index, QObject* parent)
    : QObject(parent) {
    seatIndex = seat;
    this->place = place;
    cookieStaticIndex = index;
}

bool CoockieMovementOffline::TokenRemainingBoxCount(int diceValue) const {
    // From cell 53, 3 cells remain: a 3 fits, a 4 does not.
    const int remaining = LudoBoard::home - myLastBoxIndex;
    return remaining < LudoBoard::pathLength && diceValue <= remaining;
}
