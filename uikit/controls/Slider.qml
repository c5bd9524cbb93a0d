// A gold handle on a track; `moved` reports what the player does.
import QtQuick
import QtQuick.Templates as T
import Parlour.Kit

T.Slider {
    id: slider

    // Names the slider for screen readers.
    property string text

    implicitWidth: 360
    implicitHeight: Theme.target
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.Slider
    Accessible.name: text

    background: ProgressBar {
        x: slider.leftPadding
        y: (slider.height - height) / 2
        width: slider.availableWidth
        height: 14
        value: (slider.handle.x - x + slider.handle.width / 2) / width
        Accessible.ignored: true
    }

    handle: Item {
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: (slider.height - height) / 2
        width: 48
        height: width
        scale: slider.pressed ? 1.15 : 1

        Picture {
            anchors.fill: parent
            anchors.margins: -parent.width / 6
            name: slider.enabled ? "kit/knob-gold" : "kit/knob-grey"
        }

        FocusRing {
            visible: slider.visualFocus
        }
    }
}
