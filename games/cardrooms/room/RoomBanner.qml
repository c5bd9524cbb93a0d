// "PLACE BET" and "STOP BET" across the middle of a room.
import QtQuick
import Parlour.Kit

Item {
    id: banner

    // The room's Banner.
    required property var source

    anchors.fill: parent
    visible: opacity > 0
    opacity: source.shown ? 1 : 0

    Behavior on opacity  {
        NumberAnimation {
            duration: Theme.smooth
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: parent.width
        height: 150
        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop {
                position: 0
                color: "transparent"
            }

            GradientStop {
                position: 0.5
                color: Theme.dim
            }

            GradientStop {
                position: 1
                color: "transparent"
            }
        }
    }

    Title {
        objectName: "banner"
        anchors.centerIn: parent
        text: banner.source.text
        size: Theme.bannerSize
        scale: banner.source.shown ? 1 : 0.8

        Behavior on scale  {
            NumberAnimation {
                duration: Theme.smooth
                easing.type: Easing.OutBack
            }
        }
    }
}
