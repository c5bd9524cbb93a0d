// A field with its name above it.
import QtQuick
import Parlour.Kit

Column {
    property alias title: name.text
    default property alias field: slot.data

    spacing: 6

    Caption {
        id: name
    }

    Item {
        id: slot

        width: parent.width
        height: childrenRect.height
    }
}
