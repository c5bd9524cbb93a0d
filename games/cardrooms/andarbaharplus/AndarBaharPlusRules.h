#pragma once

#include <QString>

#include <optional>

/// The side bets of Andar Bahar Plus. An area's name gives its bet code: the ranks "2" to "10" are their
/// own code, and the rest are named in the table of `GetCardValue`.
namespace AndarBaharPlusRules {

/// The code of an area's name; nothing, after logging "Invalid card value", for a name it does not know.
std::optional<int> GetCardValue(const QString& name);

/// The rank of a card code ("bl10" gives "10"), or "" when it is too short to have one.
QString rankOf(const QString& card);

} // namespace AndarBaharPlusRules
