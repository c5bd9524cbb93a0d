// A raised surface that groups controls.
import QtQuick
import Parlour.Kit

NineSlice {
    // Edges the panel in gold.
    property bool trimmed: false

    name: trimmed ? "kit/panel-gold" : "kit/panel"
}
