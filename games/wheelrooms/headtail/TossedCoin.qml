// The coin of Head & Tail. In the air it spins end over end and rises and falls; it lands on the side
// that the room names. At rest it lies head up.
import QtQuick
import Parlour.Kit

Item {
    id: coin

    // 0 at rest, 1 in the air, 2 landed.
    property int phase: 0
    property bool headUp: true
    // Degrees of its turn end over end, and how high it is.
    property real turn: 0
    property real lift: 0
    readonly property bool showsHead: Math.cos(turn * Math.PI / 180) >= 0

    width: 150
    height: 150
    Accessible.role: Accessible.Graphic
    Accessible.name: phase === 2 ? (headUp ? "Coin shows head" : "Coin shows tail") : "Coin"

    onPhaseChanged: {
        if (phase === 1) {
            flight.restart();
        } else if (phase === 0) {
            flight.stop();
            turn = 0;
            lift = 0;
        }
    }

    Picture {
        id: face

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -coin.lift
        width: 150
        height: 150
        name: coin.showsHead ? "HeadTail/head" : "HeadTail/tail"
        transform: Scale {
            origin.x: 75
            origin.y: 75
            yScale: Math.max(0.06, Math.abs(Math.cos(coin.turn * Math.PI / 180)))
        }
    }

    Picture {
        anchors.centerIn: face
        width: 200
        height: 200
        visible: coin.phase === 2
        name: "cards/chip-glow"
        z: -1
    }

    ParallelAnimation {
        id: flight

        NumberAnimation {
            target: coin
            property: "turn"
            from: 0
            to: 360 * 8 + (coin.headUp ? 0 : 180)
            duration: 3000
            easing.type: Easing.OutQuad
        }

        SequentialAnimation {
            NumberAnimation {
                target: coin
                property: "lift"
                from: 0
                to: 72
                duration: 1300
                easing.type: Easing.OutQuad
            }

            NumberAnimation {
                target: coin
                property: "lift"
                to: 0
                duration: 1700
                easing.type: Easing.OutBounce
            }
        }
    }
}
