// The coloured ground of a bet area, with a darker foot for its totals.
import QtQuick
import Parlour.Kit

NineSlice {
    id: area

    // "blue", "green", "red" or "black"
    property string kind: "blue"
    property bool lit: false
    property real footHeight: 0

    name: "cards/area-" + kind

    Lattice {
        anchors.fill: parent
        anchors.margins: Theme.tightGap
    }

    // Only the lower corners are round, so the upper ones are clipped away.
    Item {
        anchors.fill: parent
        anchors.margins: Theme.border
        anchors.topMargin: area.height - area.footHeight
        visible: area.footHeight > 0
        clip: true

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: -radius
            radius: Theme.panelRadius - Theme.border
            color: Theme.row
        }
    }

    Glow {
        visible: area.lit
    }
}
