#include "games/ludo/LudoBoard.h"

#include <array>

namespace LudoBoard {

namespace {

constexpr int ring = 52;

// The path of the top-left arm; the other arms are the same path turned by quarters.
constexpr std::array<QPoint, pathLength> topLeftPath = [] {
    std::array<QPoint, pathLength> path{};
    int next = 0;
    const auto line = [&](int column, int row, int dColumn, int dRow, int count) {
        for (int step = 0; step < count; ++step)
            path[next++] = QPoint(column + dColumn * step, row + dRow * step);
    };
    line(1, 6, 1, 0, 5);   // along the left arm towards the middle
    line(6, 5, 0, -1, 6);  // up the top arm
    line(7, 0, 1, 0, 1);   //
    line(8, 0, 0, 1, 6);   // down its other side
    line(9, 6, 1, 0, 6);   // out along the right arm
    line(14, 7, 0, 1, 1);  //
    line(14, 8, -1, 0, 6); // back along its lower side
    line(8, 9, 0, 1, 6);   // down the bottom arm
    line(7, 14, -1, 0, 1); //
    line(6, 14, 0, -1, 6); // up its other side
    line(5, 8, -1, 0, 6);  // out along the left arm
    line(0, 7, 0, 0, 1);   // the turn into the lane
    line(1, 7, 1, 0, 5);   // the lane
    line(7, 7, 0, 0, 1);   // home
    return path;
}();

/// Quarters turned clockwise from the top-left arm.
int quarters(int place) {
    return (place + 3) % 4;
}

template <class Point>
Point turn(Point cell, int times) {
    for (int i = 0; i < times; ++i)
        cell = Point(gridSize - 1 - cell.y(), cell.x());
    return cell;
}

bool valid(int place, int index) {
    return place >= 0 && place < places && index >= 0 && index < pathLength;
}

} // namespace

QPoint cellAt(int place, int index) {
    return valid(place, index) ? turn(topLeftPath[index], quarters(place)) : QPoint(-1, -1);
}

int cellId(int place, int index) {
    if (!valid(place, index))
        return -1;
    if (index <= 50)
        return (13 * quarters(place) + index) % ring;
    return ring + quarters(place) * 6 + (index - 51);
}

bool isStar(int place, int index) {
    const int id = cellId(place, index);
    return id >= 0 && id < ring && (id % 13 == 0 || id % 13 == 8);
}

QPointF yardSpot(int place, int token) {
    static constexpr std::array<QPointF, 4> spots{QPointF(1.5, 1.5), QPointF(3.5, 1.5), QPointF(1.5, 3.5),
                                                  QPointF(3.5, 3.5)};
    return turn(spots[static_cast<size_t>(token & 3)], quarters(place));
}

} // namespace LudoBoard
