/*
 * Derives the places on the felt from the grid constants in the header. cellOf gives a pocket's
 * box, zoneOf builds a space's zone from those boxes or from its code, and chipPlace and spaceAt
 * both go through zoneOf, so a chip stands in the middle of its space's zone. zones and cells hand
 * the same rectangles to QML. zoneOf relies on the codes and on the order of the numbers in a
 * rule, so a change to the bet spaces must be matched here.
 */
#include "games/roulette/FeltLayout.h"

#include "games/roulette/BetSpaces.h"

#include <QVariantMap>

namespace felt {

namespace {

using roulette::BetType;

/// The point between the boxes of the numbers: their lines meet there.
QPointF meeting(const QList<int>& numbers) {
    // A null rectangle adds nothing to a union, so the first box is taken as it is.
    QRectF united;
    for (const int number : numbers)
        united = united.united(cellOf(number));
    return united.center();
}

QRectF around(QPointF centre, double halfWidth, double halfHeight) {
    return {centre.x() - halfWidth, centre.y() - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

} // namespace

QRectF cellOf(int pocket) {
    if (pocket == roulette::doubleZero)
        return {0, 0, zeroLeft, gridDepth};
    if (pocket == 0)
        return {zeroLeft, 0, gridLeft - zeroLeft, gridDepth};
    // Pocket 17 gives column 5 and row 1, so its box starts at x 550, y 96.
    const int column = (pocket - 1) / 3;
    // 3, 6, 9 ... lie along the far edge and 1, 4, 7 ... nearest the player.
    const int row = 2 - (pocket - 1) % 3;
    return {gridLeft + column * cellWidth, row * cellDepth, cellWidth, cellDepth};
}

QRectF zoneOf(int code) {
    const roulette::SpaceRule* space = roulette::spaceOf(code);
    if (!space)
        return {};
    const QList<int>& numbers = space->numbers;
    switch (space->type) {
    case BetType::Straight: return cellOf(numbers.first());
    case BetType::Split: {
        // The box of 0 is as deep as the whole grid, so the centre of a union would lie halfway
        // down; the other number sets the depth instead, y 240 for 1.
        if (numbers.first() == 0)
            return around({gridLeft, cellOf(numbers.last()).center().y()}, splitReach,
                          cellDepth / 2 - cornerReach);
        // Bands stop 21 units short of the box corners to leave room for the corner squares. 1 and
        // 4 meet at x 230, y 240, which gives a band 34 wide and 54 deep.
        const QPointF line = meeting(numbers);
        // Numbers one apart share a line across the table, and three apart a line along it.
        if (numbers.last() - numbers.first() == 1)
            return around(line, cellWidth / 2 - cornerReach, splitReach);
        return around(line, splitReach, cellDepth / 2 - cornerReach);
    }
    case BetType::Street: {
        // 0, 1, 2 meet where the line between 1 and 2 reaches the box of 0.
        const QRectF pair = cellOf(numbers[1]).united(cellOf(numbers[2]));
        return around({gridLeft, pair.center().y()}, cornerReach, cornerReach);
    }
    case BetType::Corner: return around(meeting(numbers), cornerReach, cornerReach);
    case BetType::Row: {
        // Code 46 gives row 2, nearest the player, and 48 gives row 0 at the far edge.
        const int row = 2 - (code - 46);
        return {gridLeft + 12 * cellWidth, row * cellDepth, cellWidth, cellDepth};
    }
    // Code 38 starts at 150 + 320 = 470 and spans four columns.
    case BetType::Dozen: return {gridLeft + (code - 37) * 4 * cellWidth, gridDepth, 4 * cellWidth, rowDepth};
    default: break;
    }
    // The outside row, from left to right: 1to18, even, red, black, odd, 19to36.
    static const QList<BetType> outside{BetType::Low,   BetType::Even, BetType::Red,
                                        BetType::Black, BetType::Odd,  BetType::High};
    // Each of the six is two columns wide; Red, third in the list, starts at x 470.
    const auto place = outside.indexOf(space->type);
    return {gridLeft + place * 2 * cellWidth, gridDepth + rowDepth, 2 * cellWidth, rowDepth};
}

QPointF chipPlace(int code) {
    return zoneOf(code).center();
}

std::optional<int> spaceAt(QPointF point) {
    const auto& all = roulette::spaces();
    // The small zones lie over the numbers, so they are tried first.
    for (const BetType kind : {BetType::Corner, BetType::Street, BetType::Split, BetType::Straight})
        for (const roulette::SpaceRule& space : all)
            if (space.type == kind && zoneOf(space.code).contains(point))
                return space.code;
    // Splits and corners also have codes over 36, but a point in one of them has already returned
    // above.
    for (const roulette::SpaceRule& space : all)
        if (space.code > 36 && zoneOf(space.code).contains(point))
            return space.code;
    return std::nullopt;
}

QVariantList zones() {
    QVariantList zones;
    for (const roulette::SpaceRule& space : roulette::spaces()) {
        const QRectF zone = zoneOf(space.code);
        const bool small = space.type == roulette::BetType::Split ||
                           space.type == roulette::BetType::Corner || space.type == roulette::BetType::Street;
        zones.append(QVariantMap{{"code", space.code},
                                 {"name", space.name},
                                 {"x", zone.x()},
                                 {"y", zone.y()},
                                 {"width", zone.width()},
                                 {"height", zone.height()},
                                 {"small", small}});
    }
    return zones;
}

QVariantList cells() {
    QVariantList cells;
    for (int pocket = 0; pocket <= roulette::doubleZero; ++pocket) {
        const QRectF cell = cellOf(pocket);
        cells.append(QVariantMap{{"pocket", pocket},
                                 {"text", roulette::pocketText(pocket)},
                                 {"x", cell.x()},
                                 {"y", cell.y()},
                                 {"width", cell.width()},
                                 {"height", cell.height()}});
    }
    return cells;
}

} // namespace felt
