// A round knob with a glyph; its `text` is not drawn but names it for screen readers.
import QtQuick
import Parlour.Kit

Tappable {
    id: control

    property string glyph
    property string kind: "indigo"
    property string ink: Theme.glyphInkOn(shownKind)
    // A red dot that says there is something new.
    property bool badge: false
    readonly property string shownKind: enabled ? kind : "grey"

    Accessible.name: text || glyph

    background: Item {
        scale: control.down ? 0.9 : 1

        Picture {
            anchors.fill: parent
            anchors.margins: -parent.width / 6
            name: "kit/knob-" + control.shownKind
        }

        Glyph {
            anchors.centerIn: parent
            name: control.glyph
            ink: control.ink
            size: parent.width * 0.6
            opacity: !control.enabled ? 0.6 : control.down ? 0.75 : 1
        }

        Rectangle {
            x: parent.width - width
            width: 22
            height: width
            radius: width / 2
            visible: control.badge
            color: Theme.alert
            border.color: Theme.barBottom
            border.width: Theme.selectedBorder
        }

        FocusRing {
            visible: control.visualFocus
        }
    }
}
