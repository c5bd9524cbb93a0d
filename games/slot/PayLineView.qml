// One pay line across the window, drawn solid, dotted or as a glowing gradient, and flashing while it wins.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Parlour.Kit

Item {
    id: line

    // The line's corners, one per reel, in this item's coordinates.
    property var points: []
    property string renderer: "solid"
    property color colour: Theme.gold
    property bool flashing: false
    // The dotted renderer's burn: how many dots are lit, or -1 for all.
    property int dotsLit: -1
    property int dotCount: 24
    property real thickness: 7
    property real phase: 0

    opacity: flashing ? (Math.cos(phase) + 1) / 2 * 0.8 + 0.2 : 1

    NumberAnimation {
        target: line
        property: "phase"
        from: 0
        to: 2 * Math.PI
        duration: 1000
        loops: Animation.Infinite
        running: line.flashing && line.visible
    }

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

    Shape {
        anchors.fill: parent
        visible: line.renderer !== "dot"

        ShapePath {
            strokeColor: Qt.rgba(line.colour.r, line.colour.g, line.colour.b, line.renderer === "gradient" ? 0.35 : 1)
            strokeWidth: line.renderer === "gradient" ? line.thickness * 2.6 : line.thickness
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathPolyline {
                path: line.points
            }
        }

        ShapePath {
            strokeColor: line.renderer === "gradient" ? "#FFF3C4" : "#80160F3F"
            strokeWidth: line.renderer === "gradient" ? line.thickness * 0.8 : 1.5
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathPolyline {
                path: line.points
            }
        }
    }

    Repeater {
        model: line.renderer === "dot" ? line.dotCount : 0

        Picture {
            required property int index
            readonly property point at: line.pointAt(index / Math.max(1, line.dotCount - 1))

            x: at.x - width / 2
            y: at.y - height / 2
            width: 18
            height: 18
            name: "Slot/line-dot"
            visible: line.dotsLit < 0 || index < line.dotsLit
        }
    }
}
