// The 2D wheel's ball: it runs around the pockets of a wheel `across` units wide, at the angle that the
// manager turns it to.
import QtQuick
import Parlour.Kit
import Parlour.Roulette

Picture {
    id: ball

    required property Roulette2DManager manager
    required property real across
    readonly property real angle: manager.ballAngle * Math.PI / 180
    readonly property real radius: 124 * across / 560

    objectName: "ball"
    visible: manager.ballShown
    x: across / 2 + radius * Math.sin(angle) - width / 2
    y: across / 2 - radius * Math.cos(angle) - height / 2
    scale: across / 560
    name: "Roulette/ball"
    Accessible.role: Accessible.Graphic
    Accessible.name: "Ball"
}
