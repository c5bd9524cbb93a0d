// The golden edge that shows where a move may go: it breathes, half a second each way, while it shows.
import QtQuick
import Parlour.Kit

Glow {
    id: glow

    anchors.margins: -6

    SequentialAnimation on opacity  {
        running: glow.visible
        loops: Animation.Infinite
        alwaysRunToEnd: false

        NumberAnimation {
            from: 1
            to: 0.45
            duration: 500
            easing.type: Easing.InOutQuad
        }

        NumberAnimation {
            from: 0.45
            to: 1
            duration: 500
            easing.type: Easing.InOutQuad
        }
    }
}
