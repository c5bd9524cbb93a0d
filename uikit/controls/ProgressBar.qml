// A track filled from the left, by a `value` from 0 to 1.
import QtQuick
import Parlour.Kit

Rectangle {
    id: bar

    property real value: 0
    // "gold", "green" or "red"
    property string kind: "gold"

    implicitWidth: 360
    implicitHeight: 16
    radius: height / 2
    color: Theme.track
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Math.round(value * 100) + "%"

    NineSlice {
        width: Math.max(height, bar.width * Math.min(1, bar.value))
        height: bar.height
        visible: bar.value > 0
        name: "kit/pill-" + bar.kind
        pill: true
    }
}
