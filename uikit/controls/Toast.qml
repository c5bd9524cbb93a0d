// The pill at the foot of the screen that shows a passing message; taps go through it.
import QtQuick
import Parlour.Kit

Rectangle {
    id: toast

    property alias text: label.text
    property bool shown: false

    x: (parent.width - width) / 2
    y: parent.height - height - Theme.edgeGap + (1 - opacity) * Theme.edgeGap
    width: label.x + label.contentWidth + Theme.popUpPadding
    height: Math.max(64, label.height + Theme.edgeGap)
    radius: 32
    opacity: shown ? 1 : 0
    visible: opacity > 0
    color: Theme.barTop
    border.color: Theme.gold
    border.width: Theme.border
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    NineSlice {
        z: -1
        anchors.fill: parent
        anchors.margins: Theme.selectedBorder
        name: "kit/rack"
        corner: 40
    }

    Glyph {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        name: "info"
        ink: "gold"
    }

    Label {
        id: label

        x: 68
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(960, toast.parent.width - 160)
        wrapMode: Text.Wrap
        maximumLineCount: 4
        Accessible.ignored: true
    }

    Behavior on opacity  {
        NumberAnimation {
            duration: Theme.quick
        }
    }
}
