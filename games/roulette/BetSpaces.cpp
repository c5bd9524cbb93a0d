/*
 * Defines the betting spaces of a double-zero table and translates between their names, bet codes
 * and winning numbers. `buildMappings` gives out the codes in sequence, `ruleOf` derives type and
 * winning numbers from code and name, and `buildSpaces` lines the rules up so that a code leads
 * straight to its entry. Both tables are built once, at first use. Double zero is -1 as a bet code
 * but 37 as a pocket, while bet code 37 is the first dozen.
 */
#include "games/roulette/BetSpaces.h"

#include "engine/Numbers.h"

#include <QHash>
#include <QRegularExpression>

namespace roulette {

namespace {

QString joined(int first, int second) {
    return QString::number(first) + "and" + QString::number(second);
}

QList<std::pair<QString, int>> buildMappings() {
    QList<std::pair<QString, int>> map{{"00", -1}};
    // Codes follow from the order of the appends, so an entry added or moved here shifts all codes
    // after it, and `ruleOf` relies on them. Dozens to rows take 37 to 48, splits 49 to 108, the
    // two streets 109 and 110, and corners 111 to 132.
    int code = 37;
    for (const char* name : {"1st 12", "2nd 12", "3rd 12", "1to18", "19to36", "even", "odd", "red", "black",
                             "2to1row1", "2to1row2", "2to1row3"})
        map.append({name, code++});
    for (int low = 1; low <= 34; low += 3) {
        map.append({joined(low, low + 1), code++});
        map.append({joined(low + 1, low + 2), code++});
    }
    for (int number = 1; number <= 3; ++number)
        map.append({joined(0, number), code++});
    for (int number = 1; number <= 33; ++number)
        map.append({joined(number, number + 3), code++});
    map.append({"01and2", code++});
    map.append({"02and3", code++});
    for (const char* name : {"124n5", "235n6", "457n8", "568n9", "7810n11", "8911n12"})
        map.append({name, code++});
    for (int low = 10; low <= 32; low += 3) {
        map.append({QString::number(low) + "to" + QString::number(low + 4), code++});
        map.append({QString::number(low + 1) + "to" + QString::number(low + 5), code++});
    }
    return map;
}

// Only 1 to 36 are tried, so neither zero can win a bet built here. Black, for one, is simply what
// is not red.
QList<int> numbersWhere(const std::function<bool(int)>& wins) {
    QList<int> numbers;
    for (int number = 1; number <= 36; ++number)
        if (wins(number))
            numbers.append(number);
    return numbers;
}

SpaceRule ruleOf(const QString& name, int code) {
    if (code == -1)
        return {code, "high00", BetType::Straight, {doubleZero}};
    if (code <= 36)
        return {code, name, BetType::Straight, {code}};
    if (code <= 39) {
        // Code 38 gives 1 * 12 + 1 = 13, so the second dozen runs from 13 to 24.
        const int first = (code - 37) * 12 + 1;
        return {code, name, BetType::Dozen,
                numbersWhere([&](int n) { return n >= first && n < first + 12; })};
    }
    switch (code) {
    case 40: return {code, name, BetType::Low, numbersWhere([](int n) { return n <= 18; })};
    case 41: return {code, name, BetType::High, numbersWhere([](int n) { return n >= 19; })};
    case 42: return {code, name, BetType::Even, numbersWhere([](int n) { return n % 2 == 0; })};
    case 43: return {code, name, BetType::Odd, numbersWhere([](int n) { return n % 2 == 1; })};
    case 44: return {code, name, BetType::Red, numbersWhere(isRed)};
    case 45: return {code, name, BetType::Black, numbersWhere([](int n) { return !isRed(n); })};
    case 46:
    case 47:
    // Code 46 takes the numbers with remainder 0: 1, 4, 7 and so on up to 34.
    case 48: return {code, name, BetType::Row, numbersWhere([&](int n) { return (n - 1) % 3 == code - 46; })};
    case 109: return {code, name, BetType::Street, {0, 1, 2}};
    case 110: return {code, name, BetType::Street, {0, 2, 3}};
    default: break;
    }
    // Corners without "to" start at 1 to 8, so one digit is enough: "7810n11" gives 7, 8, 10 and
    // 11. "10to14" gives 10, 11, 13 and 14.
    if (code >= 111) {
        // A corner is named by its numbers: "124n5" or "10to14"; its lowest is all that is needed.
        const int lowest = name.contains("to") ? name.section("to", 0, 0).toInt() : name.left(1).toInt();
        return {code, name, BetType::Corner, {lowest, lowest + 1, lowest + 3, lowest + 4}};
    }
    const QStringList pair = name.split("and");
    return {code, name, BetType::Split, {pair.first().toInt(), pair.last().toInt()}};
}

QList<SpaceRule> buildSpaces() {
    QList<SpaceRule> all;
    QHash<int, QString> names;
    for (const auto& [name, code] : betMappings())
        names[code] = name;
    // The list has to run from -1 without a gap, because `spaceOf` finds a code at index `code +
    // 1`. Straight numbers are not in the mappings and get their "high" names here.
    for (int code = -1; code <= 132; ++code)
        all.append(
            ruleOf(code >= 0 && code <= 36 ? "high" + QString::number(code) : names.value(code), code));
    return all;
}

} // namespace

const QList<std::pair<QString, int>>& betMappings() {
    static const auto map = buildMappings();
    return map;
}

const QList<SpaceRule>& spaces() {
    static const auto all = buildSpaces();
    return all;
}

const SpaceRule* spaceOf(int code) {
    if (code < -1 || code > 132)
        return nullptr;
    return &spaces()[code + 1];
}

std::optional<int> betCode(const QString& name) {
    // This has to come first: the digits of "high00" would otherwise be read as 0 further down.
    if (name == "high00")
        return -1;
    for (const auto& [mapped, code] : betMappings())
        if (mapped == name)
            return code;
    // Names outside the mappings are read from their first digit on, so "high17" gives 17. The
    // mappings are searched before this because their names hold digits too, such as "1st 12".
    const qsizetype digit = name.indexOf(QRegularExpression("[0-9]"));
    if (digit < 0)
        return std::nullopt;
    const auto number = parseInt(name.mid(digit));
    if (!number || *number < 0 || *number > 36)
        return std::nullopt;
    return *number;
}

bool isRed(int pocket) {
    static const QList<int> red{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    return red.contains(pocket);
}

const std::array<int, pocketCount>& wheelOrder() {
    static const std::array<int, pocketCount> order{37, 27, 10, 25, 29, 12, 8,  19, 31, 18, 6,  21, 33,
                                                    16, 4,  23, 35, 14, 2,  0,  28, 9,  26, 30, 11, 7,
                                                    20, 32, 17, 5,  22, 34, 15, 3,  24, 36, 13, 1};
    return order;
}

std::optional<int> pocketOf(const QString& winning) {
    const auto number = parseInt(winning);
    if (!number || *number < -1 || *number > 36)
        return std::nullopt;
    // The winning text uses -1 for double zero, as bet codes do. It becomes the pocket number that
    // `wheelOrder` contains; the text "37" itself is refused above.
    return *number == -1 ? doubleZero : *number;
}

QString pocketText(int pocket) {
    return pocket == doubleZero || pocket == -1 ? "00" : QString::number(pocket);
}

// The chips may come in any order. From 1, 5 and 25, an amount of 30 gives 25; the result is 0
// when no chip fits.
int largestChip(const QList<int>& chips, int amount) {
    int best = 0;
    for (const int chip : chips)
        if (chip <= amount && chip > best)
            best = chip;
    return best;
}

} // namespace roulette
