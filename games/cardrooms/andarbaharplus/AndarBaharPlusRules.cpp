/*
 * Translates between the names of tappable areas, card codes and the numeric bet codes that the
 * manager sends.
 */
#include "games/cardrooms/andarbaharplus/AndarBaharPlusRules.h"

#include "engine/Log.h"
#include "engine/Numbers.h"

#include <QHash>

namespace AndarBaharPlusRules {

// Takes names, not codes: "10" gives 10 and "q" gives 12, but "15" is outside 2 to 10 and not in
// the table, so it gives nothing. Lookup is case-sensitive.
std::optional<int> GetCardValue(const QString& name) {
    Log::info("ClickObjectName::" + name);
    static const QHash<QString, int> named{
        {"anadr-btn", 0}, {"bahar-btn", 1},  {"j", 11},           {"q", 12},      {"k", 13},
        {"a", 14},        {"red-cards", 15}, {"black-cards", 16}, {"heart", 17},  {"spade", 18},
        {"diamond", 19},  {"club", 20},      {"ato6", 21},        {"7ranks", 22}, {"8tok", 23},
    };
    if (const auto number = parseInt(name); number && *number >= 2 && *number <= 10)
        return number;
    if (const auto code = named.constFind(name); code != named.constEnd())
        return *code;
    Log::error("Invalid card value");
    return std::nullopt;
}

// Lower case matches the table's keys: "BLK" gives "k".
QString rankOf(const QString& card) {
    return card.size() > 2 ? card.mid(2).toLower() : QString();
}

} // namespace AndarBaharPlusRules
