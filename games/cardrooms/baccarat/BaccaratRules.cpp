/*
 * Works out each card's owner from its dealing position, using points only for the fifth card.
 */
#include "games/cardrooms/baccarat/BaccaratRules.h"

#include "games/common/Card.h"

namespace BaccaratRules {

int points(const QString& card) {
    const auto parsed = Card::parse(card);
    return parsed && !parsed->isJoker() && parsed->rank < 10 ? parsed->rank : 0;
}

QList<Hand> hands(const QStringList& cards) {
    QList<Hand> found;
    for (int i = 0; i < std::min<int>(4, cards.size()); ++i)
        found += i % 2 == 0 ? Player : Banker;
    // Also guards the four reads below.
    if (cards.size() <= 4)
        return found;
    // Cards 7, 2, 8, 4 give Player 15, so 5, and Banker 6: no natural, and the fifth card is
    // Player's.
    const int player = (points(cards[0]) + points(cards[2])) % 10;
    const int banker = (points(cards[1]) + points(cards[3])) % 10;
    const bool natural = player >= 8 || banker >= 8;
    found += !natural && player <= 5 ? Player : Banker;
    if (cards.size() > 5)
        found += Banker;
    return found;
}

} // namespace BaccaratRules
