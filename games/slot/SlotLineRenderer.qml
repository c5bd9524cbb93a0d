// What every pay-line renderer shares: the line's corners, its colour and its flashing.
import QtQuick
import Parlour.Kit

Item {
    id: line

    // The line's corners, one per reel, in this item's coordinates.
    property var points: []
    property color colour: Theme.gold
    property bool flashing: false
    property real thickness: 7
    property real phase: 0

    // The alpha falls and rises once a second while the line flashes.
    opacity: flashing ? (Math.cos(phase) + 1) / 2 * 0.8 + 0.2 : 1

    function pointAt(share: real): point {
        if (points.length < 2)
            return Qt.point(0, 0);
        const segments = points.length - 1;
        const at = Math.min(segments - 0.0001, share * segments);
        const from = points[Math.floor(at)];
        const to = points[Math.floor(at) + 1];
        const t = at - Math.floor(at);
        return Qt.point(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    }

    NumberAnimation {
        target: line
        property: "phase"
        from: 0
        to: 2 * Math.PI
        duration: 1000
        loops: Animation.Infinite
        running: line.flashing && line.visible
    }
}
