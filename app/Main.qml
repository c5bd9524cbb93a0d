// The window: one scene, and above it the kit's windows, the lost-connection panel and the toast.
import QtQuick
import Parlour.Engine
import Parlour.Kit

Window {
    width: 1280
    height: 600
    visible: true
    color: Theme.night

    Binding {
        target: Decoding
        property: "offThread"
        value: SceneLoader.building
    }

    Stage {
        Item {
            objectName: "sceneHost"
            anchors.fill: parent
        }

        GuiController {
            anchors.fill: parent
        }

        // Made the first time the network goes.
        Later {
            when: SceneLoader.InternetPenal
            OfflinePanel {
            }
        }

        Toast {
            objectName: "toast"
            z: 200
            text: Toasts.text
            shown: Toasts.shown
        }
    }
}
