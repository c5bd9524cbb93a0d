// A pay line drawn as one solid stroke with a thin dark edge.
import QtQuick
import QtQuick.Shapes
import Parlour.Slot

SlotLineRenderer {
    id: line

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeColor: "#B3160F3F"
            strokeWidth: line.thickness + 4
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin

            PathPolyline {
                path: line.points
            }
        }

        ShapePath {
            strokeColor: line.colour
            strokeWidth: line.thickness
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin

            PathPolyline {
                path: line.points
            }
        }
    }
}
