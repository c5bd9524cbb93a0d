// A link of the lobby's footer: a round glyph and its name.
import QtQuick
import Parlour.Kit

Tappable {
    id: link

    property string glyph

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

    FocusRing {
        visible: link.visualFocus
    }
}
