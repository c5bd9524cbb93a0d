#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

/// The bet spaces of the roulette felt: the code that each sends, the pockets that it covers and its kind.
/// Both tables and the server agree on these codes; the pocket of 00 is written 37 here and "-1" on the wire.
namespace roulette {

constexpr int doubleZero = 37;
constexpr int pocketCount = 38;
/// The largest stake that one space may carry in a round.
constexpr int spaceLimit = 3000;

enum class BetType {
    Straight,
    Split,
    Corner,
    Street,
    DoubleStreet,
    Row,
    Dozen,
    Low,
    High,
    Even,
    Odd,
    Red,
    Black
};

struct SpaceRule {
    int code = 0;
    /// The name of the space on the felt: "high7", "high00", "1and2", "red".
    QString name;
    BetType type = BetType::Straight;
    /// The pockets that win, 37 for 00.
    QList<int> numbers;
};

/// The 97 named spaces and their codes, in the order in which the table builds them.
const QList<std::pair<QString, int>>& betMappings();
/// All 134 spaces, from code -1 (00) to 132.
const QList<SpaceRule>& spaces();
/// The space of a code, or null for a code that names none.
const SpaceRule* spaceOf(int code);

/// The code that a space of this name sends; nothing for a name that is no space.
std::optional<int> betCode(const QString& name);

bool isRed(int pocket);
/// The pockets of the double-zero wheel, clockwise from 00.
const std::array<int, pocketCount>& wheelOrder();
/// The pocket of a winning text from the server: "-1" is 00; nothing for anything else that is no pocket.
std::optional<int> pocketOf(const QString& winning);
/// "00" for the 00 pocket, otherwise the number.
QString pocketText(int pocket);
/// The stake of the largest chip that fits into the amount; 0 when none does.
int largestChip(const QList<int>& chips, int amount);

} // namespace roulette
