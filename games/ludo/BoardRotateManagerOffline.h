#pragma once

#include "engine/Shown.h"

#include <QObject>

/// Turns the board a quarter to the left and back. The places go round with their yards, so that each
/// panel still stands beside its own tokens; tokens and panels turn back against the board and stay upright.
class BoardRotateManagerOffline : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene's manager turns the board.")
    SHOWN(bool, isRotate)
    /// The board's turn in degrees, clockwise on the screen.
    SHOWN(int, rotation)
    /// The corner of the screen where each place stands, by place. Corners count clockwise from the bottom
    /// left, as the places do: 0 bottom left, 1 top left, 2 top right, 3 bottom right.
    SHOWN(QList<int>, corners)

public:
    static constexpr int defaultRotation = 0;
    static constexpr int rotatedRotation = -90;

    BoardRotateManagerOffline();

    Q_INVOKABLE void ClickOnRotateBtn() { isRotate = !isRotate; }
    int cornerOf(int place) const;
};
