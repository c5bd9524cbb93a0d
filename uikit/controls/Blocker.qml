// Fills its parent and keeps taps, hovering and the wheel from reaching what lies beneath.
import QtQuick
import Parlour.Kit

MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    onWheel: wheel => wheel.accepted = true
}
