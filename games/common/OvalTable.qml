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
        width: implicitWidth * parent.width / 1512
        height: implicitHeight * parent.height / 632
        name: "cards/oval-table"
        fillMode: Image.Stretch
    }
}
