// A picture to send with a form: what was picked or downloaded, or an invitation to pick one.
import QtQuick
import Parlour.Kit

Tappable {
    id: tile

    // A QImage.
    property var image
    property string glyph: "camera"

    implicitWidth: 260
    implicitHeight: 160
    scale: down ? 0.97 : 1

    background: Well {
        border.color: tile.visualFocus ? Theme.gold : Theme.fieldLine
    }

    SpriteView {
        id: shown

        anchors.fill: parent
        anchors.margins: Theme.tightGap
        image: tile.image
        radius: Theme.rowRadius
        crop: true
    }

    Rectangle {
        anchors.fill: shown
        radius: Theme.rowRadius
        color: Theme.dim
        visible: !shown.empty
        opacity: 0.5
    }

    Column {
        anchors.centerIn: parent
        spacing: Theme.tightGap

        Glyph {
            anchors.horizontalCenter: parent.horizontalCenter
            name: shown.empty ? tile.glyph : "pen"
            ink: "gold"
            size: 44
        }

        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            text: shown.empty ? tile.text : "Change"
            color: Theme.text
        }
    }
}
