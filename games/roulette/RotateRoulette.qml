// The 2D table's wheel: at rest beside the felt, it grows to the middle while a round closes, turns, and
// the ball runs three turns into the winning pocket.
import QtQuick
import Parlour.Kit
import Parlour.Roulette

Item {
    id: wheel

    required property Roulette2DManager manager
    property real restX
    property real restY
    property real centreX
    property real centreY
    readonly property real restSize: 250
    readonly property real zoom: manager.wheelZoom
    readonly property real size: restSize + (550 - restSize) * zoom

    objectName: "wheel2D"
    x: restX + (centreX - size / 2 - restX) * zoom
    y: restY + (centreY - size / 2 - restY) * zoom
    width: size
    height: size
    z: 2
    Accessible.role: Accessible.Graphic
    Accessible.name: "Wheel"

    Picture {
        anchors.centerIn: parent
        scale: wheel.size / 560
        name: "Roulette/pit"
    }

    Picture {
        anchors.centerIn: parent
        scale: wheel.size / 560
        name: "Roulette/bowl"
    }

    Item {
        anchors.centerIn: parent
        width: 350
        height: 350
        scale: wheel.size / 560
        rotation: wheel.manager.wheelAngle

        Picture {
            anchors.centerIn: parent
            name: "Roulette/rotor"
        }

        Picture {
            anchors.centerIn: parent
            name: "Roulette/turret"
        }
    }

    RotateBall {
        manager: wheel.manager
        across: wheel.size
    }
}
