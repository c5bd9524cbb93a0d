// The long table of the betting rooms, centred in its parent; the felt begins 32 units inside. Its picture
// comes in five parts laid edge to edge: the opaque felt in the middle, which hides the backdrop under it
// from the renderer, and the edges around it.
import QtQuick
import Parlour.Kit

Item {
    anchors.centerIn: parent
    anchors.verticalCenterOffset: -8
    width: 1456
    height: 512

    Repeater {
        // Each part's place in units of the table, whose picture reaches 80 beyond it for the shadow.
        model: [{
                "part": "felt",
                "area": Qt.rect(60, 50, 1336, 412)
            }, {
                "part": "top",
                "area": Qt.rect(-80, -80, 1616, 130)
            }, {
                "part": "bottom",
                "area": Qt.rect(-80, 462, 1616, 130)
            }, {
                "part": "left",
                "area": Qt.rect(-80, 50, 140, 412)
            }, {
                "part": "right",
                "area": Qt.rect(1396, 50, 140, 412)
            }]

        delegate: Picture {
            required property var modelData

            x: modelData.area.x
            y: modelData.area.y
            width: modelData.area.width
            height: modelData.area.height
            name: "cards/room-table-" + modelData.part
            fillMode: Image.Stretch
        }
    }
}
