// The outline of the control that has the keyboard focus.
import QtQuick
import Parlour.Kit

Rectangle {
    anchors.fill: parent
    anchors.margins: -4
    radius: height / 2
    color: "transparent"
    border.color: Theme.text
    border.width: Theme.border
}
