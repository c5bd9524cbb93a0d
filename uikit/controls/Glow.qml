// The golden edge of a selected or active surface.
import QtQuick
import Parlour.Kit

NineSlice {
    anchors.fill: parent
    name: "kit/glow"
}
