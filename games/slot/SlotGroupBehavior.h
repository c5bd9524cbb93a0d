#pragma once

#include "engine/Behaviour.h"
#include "uikit/tween/EaseAnim.h"

/// One reel: a cylinder of `tileCount` tiles that turns about its horizontal axis and comes to rest at a
/// position of its symbol order. The screen draws each tile from `angle` and its place on the cylinder;
/// a tile takes its next symbol only while it is out of sight, so nothing changes under the player's eyes.
class SlotGroupBehavior : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A reel belongs to its machine")
    /// The turn of the cylinder in degrees; positive turns the front upwards.
    SHOWN(double, angle)
    /// The symbol number on each tile.
    SHOWN(QList<int>, tiles)
    SHOWN(bool, held)
    SHOWN(bool, turning)
    /// Tiles per second, measured each frame; the screen smears the tiles as it rises.
    SHOWN(double, speed)

public:
    /// How one turn goes; the machine hands in its settings.
    struct Turn {
        EaseAnim mainRotateType = EaseAnim::EaseLinear, inRotType = EaseAnim::EaseLinear,
                 outRotType = EaseAnim::EaseLinear;
        Seconds mainRotateTime = 5s;
        double mainRotateTimeRandomize = 10;
        Seconds inRotTime = 0.3s;
        double inRotAngle = 7;
        Seconds outRotTime = 0.3s;
        double outRotAngle = 7;
        /// Tells whether the round's window is in the order, so the reel may head for its stop.
        std::function<bool()> windowReady = [] { return true; };
        /// How long the reel keeps turning for a window that does not come.
        Seconds patience = 20s;
    };

    explicit SlotGroupBehavior(QObject* parent = nullptr) : Behaviour(parent) {}

    /// Builds the cylinder on an order of at least `windowSize` symbols.
    void CreateSlotCylinder(QList<int> order, int tileCount);

    Q_INVOKABLE double anglePerTileDeg() const { return 360.0 / tileCount; }
    /// Where tile k sits on the cylinder, in degrees, when `angle` is 0; 0 is the middle row.
    Q_INVOKABLE double tileAngle(int k) const;

    /// Turns to the order position; ends when the reel rests there.
    Task<> NextRotateCylinderEase(Turn turn, int nextOrderPosition);

    QList<int> symbOrder;
    int windowSize = 3, tileCount = 30;
    Seconds addRotateTime{};
    Seconds spinStartDelay{};
    int spinStartRandomize = 0;
    /// Extra whole turns of the order in every spin.
    int spinSpeedMultiplier = 0;
    int CurrOrderPosition = 0, NextOrderPosition = 0;

    /// The symbol in a row of the window (0 the top) while the reel rests.
    Q_INVOKABLE int symbolAt(int row) const;
    /// The symbol on the tile that is drawn in that row now; -1 while none lies there.
    Q_INVOKABLE int shownAt(int row) const;

private:
    Task<> turnBy(double degrees, Seconds time, EaseAnim ease);
    void setAngle(double degrees);
    /// Sets the angle a frame later and measures the speed.
    void stepTo(double degrees, Seconds frame);
    /// Re-draws the tiles that are out of sight from the order.
    void redraw(bool all = false);
    /// Tile k's place in tiles above the bottom row of the window, at the current angle.
    double placeOf(int k) const;

    /// Which lap of the cylinder each tile is on: its place in the endless strip is k + laps[k] * tileCount.
    QList<int> laps_;
    /// The order position at place 0 when `angle` was 0.
    int base_ = 0;
};
