// The pocket where the ball came to rest, until the next round opens.
import QtQuick
import Parlour.Kit

Item {
    id: badge

    property string text
    property string colour

    width: 104
    height: 104
    visible: text !== ""

    Picture {
        anchors.centerIn: parent
        name: "kit/halo"
        opacity: 0.8
    }

    PocketPill {
        anchors.centerIn: parent
        size: 88
        text: badge.text
        colour: badge.colour === "white" ? "black" : badge.colour
        border.color: Theme.gold
        border.width: Theme.selectedBorder
    }
}
