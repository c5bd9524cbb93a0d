// A die of Jhandi Munda, showing one of its six symbols. While it tumbles it turns and flashes through its
// faces; it moves to where the room puts it, and scales to its size there.
import QtQuick
import Parlour.Kit

Item {
    id: die

    property int face: 1
    property bool rolling: false
    property bool landed: false
    property real size: 50
    property real spin

    width: size
    height: size
    Accessible.role: Accessible.Graphic
    Accessible.name: ["Heart", "Spade", "Diamond", "Club", "Face", "Flag"][face - 1] ?? "Die"

    Behavior on x  {
        NumberAnimation {
            duration: 1000
            easing.type: Easing.OutBack
        }
    }

    Behavior on y  {
        NumberAnimation {
            duration: 1000
            easing.type: Easing.OutCubic
        }
    }

    Behavior on size  {
        NumberAnimation {
            duration: 1000
        }
    }

    Picture {
        anchors.centerIn: parent
        width: die.size * 1.45
        height: die.size * 1.45
        name: "JhandiMunda/die-" + (die.rolling ? Math.floor(die.spin) % 6 + 1 : die.face)
        rotation: die.rolling ? die.spin * 60 : 0
    }

    NumberAnimation on spin  {
        running: die.rolling && die.visible
        from: 0
        to: 12
        duration: 500
        loops: Animation.Infinite
    }
}
