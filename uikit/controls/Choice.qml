// One of several tiles to pick from; it glows while `selected`, and may hold any content.
import QtQuick
import Parlour.Kit

Tappable {
    id: control

    property bool selected: false
    property int size: Theme.tabSize

    implicitWidth: Math.max(Theme.target, implicitContentWidth + 2 * Theme.gap)
    scale: down ? 0.95 : 1
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.RadioButton
    Accessible.checked: selected

    background: NineSlice {
        name: "kit/tile"

        Glow {
            visible: control.selected
        }

        FocusRing {
            radius: Theme.panelRadius + 4
            visible: control.visualFocus
        }
    }

    contentItem: Label {
        horizontalAlignment: Text.AlignHCenter
        text: control.text
        size: control.size
        weight: Font.ExtraBold
        color: control.selected ? Theme.gold : Theme.text
        Accessible.ignored: true
    }
}
