#pragma once

#include <QList>
#include <QStringList>

/// Where the dice of a roll come to rest: each die on the next free place of its symbol's area.
namespace JhandiMundaRules {

struct Landing {
    /// The symbol, 1 heart to 6 flag, and the area's place that the die takes, counted from 0.
    int symbol = 0;
    int place = 0;
    bool operator==(const Landing&) const = default;
};

constexpr int dice = 6;

/// The dice of the server's result cards, in order. A code that is no symbol rolls no die, and there are
/// never more dice than the table holds.
QList<Landing> land(const QStringList& cards);

} // namespace JhandiMundaRules
