// An on-off switch at the right of its text.
import QtQuick
import Parlour.Kit

Tappable {
    id: control

    implicitWidth: implicitContentWidth + rightPadding
    rightPadding: track.width + (text ? Theme.gap : 0)
    checkable: true
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.CheckBox

    contentItem: Label {
        text: control.text
        weight: Font.Bold
        Accessible.ignored: true
    }

    Well {
        id: track

        x: control.width - width
        y: (control.height - height) / 2
        width: 84
        height: 44
        radius: height / 2
        border.color: Theme.fieldLine

        NineSlice {
            anchors.fill: parent
            name: "kit/pill-green"
            pill: true
            visible: control.checked
        }

        Rectangle {
            x: control.checked ? track.width - width - 5 : 5
            y: 5
            width: 34
            height: width
            radius: width / 2
            scale: control.down ? 0.82 : 1
            color: control.checked ? Theme.text : Theme.muted

            Behavior on x  {
                NumberAnimation {
                    duration: Theme.quick
                    easing.type: Easing.OutCubic
                }
            }
        }

        FocusRing {
            visible: control.visualFocus
        }
    }
}
