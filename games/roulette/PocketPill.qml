// A winning number on its colour: red, black or green for 0 and 00.
import QtQuick
import Parlour.Kit

Rectangle {
    id: pill

    property alias text: number.text
    property string colour
    property real size: 48

    width: size
    height: size
    radius: size / 2
    color: colour === "red" ? Theme.redSuit : colour === "green" ? Theme.success : Theme.blackSuit
    border.color: colour === "green" ? Theme.successLine : Theme.line
    border.width: Theme.border
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Label {
        id: number

        anchors.centerIn: parent
        width: pill.width - 8
        horizontalAlignment: Text.AlignHCenter
        size: pill.size >= 60 ? Theme.tileSize : Theme.captionSize
        weight: Font.ExtraBold
        shrinks: true
    }
}
