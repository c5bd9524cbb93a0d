// A round portrait: the downloaded `image`, or the `fallback` picture until there is one.
import QtQuick
import Parlour.Kit

Item {
    id: avatar

    // A QImage.
    property var image
    // "kit/face1" to "kit/face12" are the faces of simulated players.
    property string fallback: "kit/avatar"
    property real size: 80
    // A gold ring; without it the portrait has a thin, quiet edge.
    property bool ring: true

    width: size
    height: size
    Accessible.role: Accessible.Graphic
    Accessible.name: "Player picture"

    Picture {
        anchors.fill: parent
        visible: sprite.empty
        name: avatar.fallback
    }

    SpriteView {
        id: sprite

        anchors.fill: parent
        anchors.margins: 1
        visible: !empty
        image: avatar.image
        radius: width / 2
        crop: true
    }

    Picture {
        anchors.fill: parent
        visible: avatar.ring
        name: "kit/ring"
    }

    Rectangle {
        anchors.fill: parent
        visible: !avatar.ring
        radius: width / 2
        color: "transparent"
        border.color: Theme.fieldLine
        border.width: Theme.border
    }
}
