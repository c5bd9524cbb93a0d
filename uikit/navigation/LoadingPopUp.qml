// Covers a change of scene.
import QtQuick
import Parlour.Kit

PopUpsController {
    objectName: "loadingPopUp"
    persistent: true

    WindowFrame {
        title: "Loading"
        panelWidth: 560

        Column {
            width: parent.width
            spacing: Theme.gap

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 168
                height: width
                name: "kit/emblem-small"
            }

            Title {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Loading"
            }

            SimpleSlider {
                width: parent.width
                height: 24
            }
        }
    }
}
