// The colours of a number or a bet as dots, each named for screen readers.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit

Row {
    id: dots

    property var colours: []

    spacing: 2
    Accessible.role: Accessible.StaticText
    Accessible.name: colours.join(" and ")

    Repeater {
        model: dots.colours

        delegate: Picture {
            required property string modelData

            width: 28
            height: 28
            name: "ColourPeriod/dot-" + modelData
        }
    }
}
