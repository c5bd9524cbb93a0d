// A small, dark surface that carries a value, such as a score or a seat.
import QtQuick
import Parlour.Kit

NineSlice {
    // Edges the plate in gold.
    property bool trimmed: false

    implicitHeight: 76
    name: trimmed ? "kit/bar-gold" : "kit/bar"
}
