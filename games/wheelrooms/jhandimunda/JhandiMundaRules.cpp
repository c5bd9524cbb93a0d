/*
 * Turns the server's result codes into resting places for the dice in a single pass.
 */
#include "games/wheelrooms/jhandimunda/JhandiMundaRules.h"

#include "engine/Numbers.h"

namespace JhandiMundaRules {

QList<Landing> land(const QStringList& cards) {
    QList<Landing> landed;
    // Indexed by symbol, so slot 0 stays unused; cards "3", "3" take places 0 and 1 of area 3.
    QList<int> taken(dice + 1, 0);
    for (const QString& card : cards) {
        const int symbol = parseInt(card).value_or(0);
        if (symbol < 1 || symbol > dice || landed.size() == dice)
            continue;
        landed += {symbol, taken[symbol]++};
    }
    return landed;
}

} // namespace JhandiMundaRules
