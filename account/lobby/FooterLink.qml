// A link of the lobby's footer: a round glyph and its name.
import QtQuick
import Parlour.Kit

Tappable {
    id: link

    property string glyph
    // A thin line on its left parts it from the link before.
    property bool divided: false

    implicitWidth: row.width + 2 * Theme.gap
    implicitHeight: Theme.target

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.panelPadding
        scale: link.down ? 0.94 : 1

        Picture {
            width: 60
            height: 60
            anchors.verticalCenter: parent.verticalCenter
            name: "kit/knob-indigo"

            Glyph {
                anchors.centerIn: parent
                name: link.glyph
                ink: "gold"
                size: 34
            }
        }

        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: link.text
            size: Theme.tabSize
            weight: Font.Bold
            color: link.down ? Theme.gold : Theme.text
            Accessible.ignored: true
        }
    }

    Rectangle {
        x: -Theme.edgeGap / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 1.5
        height: 40
        visible: link.divided
        color: Theme.line
    }

    FocusRing {
        visible: link.visualFocus
    }
}
