#pragma once

#include <QPointF>

/// The board's geometry: a 15 by 15 grid whose four arms share one ring of 52 cells. Each place walks 57
/// cells: 51 of the ring from its start cell, 5 of its own lane and home. Places go clockwise from the
/// bottom left, so place 0 sits nearest the player and places 0 and 2 face each other.
namespace LudoBoard {

constexpr int gridSize = 15;
constexpr int pathLength = 57;
constexpr int home = 56;
constexpr int yard = -1;
constexpr int places = 4;

/// The grid cell (column, row) of a place's path cell.
QPoint cellAt(int place, int index);
/// One number per board cell, the same for every path that crosses it.
int cellId(int place, int index);
/// The start cells and the cell eight steps on from each: tokens there cannot be captured.
bool isStar(int place, int index);
/// Where a token waits in its place's yard, in the grid's cell coordinates (between cells).
QPointF yardSpot(int place, int token);

} // namespace LudoBoard
