#pragma once

#include <QRectF>
#include <QVariantList>

#include <optional>

/// Where each bet space lies on the felt, in felt units: x runs along the table from the zeros to the
/// columns, y runs from the far edge towards the player. The art pack draws the same layout.
///
/// A split is a band astride the line between its two numbers and a corner a square on the point where its
/// numbers meet, each wide enough for a fingertip; they are looked for before the numbers beneath them.
namespace felt {

constexpr double cellWidth = 80;
constexpr double cellDepth = 96;
/// Where the numbers begin: 00 and 0 stand in the two boxes before them.
constexpr double gridLeft = 150;
constexpr double zeroLeft = 70;
constexpr double gridDepth = 3 * cellDepth;
constexpr double rowDepth = 80;
constexpr double width = gridLeft + 13 * cellWidth;
constexpr double depth = gridDepth + 2 * rowDepth;
/// Half the width of a split's band, and of a corner's square.
constexpr double splitReach = 17;
constexpr double cornerReach = 21;

/// The box of a number, 37 for 00.
QRectF cellOf(int pocket);
/// The zone that a tap on the space hits.
QRectF zoneOf(int code);
/// Where the space's chip stands.
QPointF chipPlace(int code);
/// The space under a point of the felt; nothing off the felt.
std::optional<int> spaceAt(QPointF point);

/// For the felt's QML: every space's zone as a map of "code", "name", "x", "y", "width", "height" and
/// whether it is "small" (a split, street or corner), and every pocket's box as "pocket", "text" and its
/// place.
QVariantList zones();
QVariantList cells();

} // namespace felt
