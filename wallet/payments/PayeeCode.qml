// The picture to scan for a payment, on white; a wait while it comes.
import QtQuick
import Parlour.Kit

Rectangle {
    id: code

    // A QImage; an empty one while there is none.
    property var image
    // The picture is on its way; without it and without a wait, the code says that there is none.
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
        visible: code.busy
    }

    Column {
        anchors.centerIn: parent
        visible: picture.empty && !code.busy
        spacing: Theme.tightGap

        Glyph {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "qr"
            ink: "dark"
            size: 72
            opacity: 0.4
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "No QR code"
            color: Theme.inkOnGold
            opacity: 0.6
        }
    }
}
