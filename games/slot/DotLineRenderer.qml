// A pay line drawn as evenly spaced dots; its burn lights them a few at a time.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Slot

SlotLineRenderer {
    id: line

    // How many dots are lit, or -1 for all.
    property int dotsLit: -1
    property int dotCount: 24

    Repeater {
        model: line.dotCount

        Rectangle {
            required property int index
            readonly property point at: line.pointAt(index / Math.max(1, line.dotCount - 1))

            x: at.x - width / 2
            y: at.y - height / 2
            width: line.thickness + 6
            height: width
            radius: width / 2
            color: line.colour
            border.color: Theme.barBottom
            border.width: Theme.border
            visible: line.dotsLit < 0 || index < line.dotsLit
        }
    }
}
