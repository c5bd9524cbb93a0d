// The oval table of the card games, centred in its parent and narrowed to fit it.
import QtQuick
import Parlour.Kit

Item {
    anchors.centerIn: parent
    anchors.verticalCenterOffset: 16
    width: Math.min(1512, parent.width + 64)
    height: 632

    Picture {
        anchors.centerIn: parent
        // The picture's own size, with its margin of 80 for the shadow; it is drawn at half resolution.
        width: 1672 * parent.width / 1512
        height: 792 * parent.height / 632
        name: "cards/oval-table"
        fillMode: Image.Stretch
    }
}
