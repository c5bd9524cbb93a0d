// A box to tick, at the left of its text.
import QtQuick
import Parlour.Kit

Tappable {
    id: control

    implicitWidth: Math.max(Theme.target, implicitContentWidth + leftPadding)
    leftPadding: box.width + Theme.gap
    checkable: true
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.CheckBox

    contentItem: Label {
        text: control.text
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }

    Rectangle {
        id: box

        y: (control.height - height) / 2
        width: 44
        height: width
        radius: Theme.cardRadius
        scale: control.down ? 0.88 : 1
        color: control.checked ? Theme.gold : Theme.well
        border.color: control.checked ? Theme.gold : Theme.fieldLine
        border.width: Theme.border

        Glyph {
            anchors.centerIn: parent
            name: "check"
            ink: "dark"
            size: 36
            visible: control.checked
        }

        FocusRing {
            radius: box.radius + 4
            visible: control.visualFocus
        }
    }
}
