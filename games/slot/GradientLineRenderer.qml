// A pay line drawn as a glowing band: a wide soft stroke of its colour under a bright core.
import QtQuick
import QtQuick.Shapes
import Parlour.Slot

SlotLineRenderer {
    id: line

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeColor: Qt.rgba(line.colour.r, line.colour.g, line.colour.b, 0.3)
            strokeWidth: line.thickness * 3
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin

            PathPolyline {
                path: line.points
            }
        }

        ShapePath {
            strokeColor: line.colour
            strokeWidth: line.thickness * 1.4
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin

            PathPolyline {
                path: line.points
            }
        }

        ShapePath {
            strokeColor: "#FFF8DC"
            strokeWidth: line.thickness * 0.5
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin

            PathPolyline {
                path: line.points
            }
        }
    }
}
