// A PSlider drawn as a filled track.
import QtQuick
import Parlour.Kit

PSlider {
    id: slider

    property alias kind: bar.kind

    implicitWidth: bar.implicitWidth
    implicitHeight: bar.implicitHeight

    ProgressBar {
        id: bar

        anchors.fill: parent
        value: slider.fillAmount
    }
}
