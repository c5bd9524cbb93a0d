// A menu knob whose content slides out below it.
import QtQuick
import Parlour.Kit

RoundButton {
    id: knob

    default property alias items: column.data

    checkable: true
    glyph: checked ? "close" : "menu"
    text: "Menu"

    data: Item {
        y: knob.height + Theme.tightGap
        width: column.width
        height: knob.checked ? column.height : 0
        visible: height > 0
        clip: true

        Column {
            id: column

            anchors.bottom: parent.bottom
            spacing: Theme.tightGap
        }

        Behavior on height  {
            NumberAnimation {
                duration: Theme.smooth
                easing.type: Easing.OutCubic
            }
        }
    }
}
