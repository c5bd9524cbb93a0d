// A filled track with a pointer that follows the fill between two limits.
import QtQuick
import Parlour.Kit

SimpleSlider {
    id: slider

    property real minPointerAmount: 0
    property real maxPointerAmount: 1

    Picture {
        x: slider.width * Math.max(slider.minPointerAmount, Math.min(slider.fillAmount, slider.maxPointerAmount)) - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 3 * slider.height
        height: width
        name: "kit/knob-gold"
    }
}
