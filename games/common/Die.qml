// A die that shows `value`, and tumbles while it is `rolling`.
import QtQuick
import Parlour.Kit

Item {
    id: die

    property int value: 1
    property real size: 80
    property bool rolling: false
    // Runs from 0 to 6 during one tumble.
    property real phase
    readonly property int face: rolling ? [3, 6, 2, 5, 1, 4][Math.floor(phase) % 6] : Math.max(1, Math.min(6, value))

    width: size
    height: size
    Accessible.role: Accessible.Graphic
    Accessible.name: rolling ? "Rolling die" : "Die " + face

    Picture {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: die.rolling ? -Math.abs(Math.sin(die.phase * Math.PI / 3)) * die.height / 5 : 0
        width: die.width * 1.5
        height: width
        rotation: die.rolling ? die.phase * 60 : 0
        name: "cards/die" + die.face
    }

    NumberAnimation on phase  {
        from: 0
        to: 6
        duration: 600
        loops: Animation.Infinite
        running: die.rolling && die.visible
    }
}
