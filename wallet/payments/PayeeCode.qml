// The picture to scan for a payment, on white; a wait while it comes.
import QtQuick
import Parlour.Kit

Rectangle {
    id: code

    // A QImage; an empty one while there is none.
    property var image
    property bool busy: false

    width: 300
    height: 300
    radius: Theme.panelRadius
    color: Theme.text
    Accessible.role: Accessible.Graphic
    Accessible.name: "Payment QR code"

    SpriteView {
        id: picture

        anchors.fill: parent
        anchors.margins: Theme.panelPadding
        image: code.image
    }

    Spinner {
        anchors.centerIn: parent
        dark: true
        visible: picture.empty || code.busy
    }
}
