// The long table of the betting rooms, centred in its parent; the felt begins 32 units inside.
import QtQuick
import Parlour.Kit

Item {
    anchors.centerIn: parent
    anchors.verticalCenterOffset: -8
    width: 1456
    height: 512

    Picture {
        anchors.fill: parent
        anchors.margins: -80
        name: "cards/room-table"
        fillMode: Image.Stretch
    }
}
