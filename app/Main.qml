// The window: one scene, and above it the kit's windows, the lost-connection panel and the toast.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Engine
import Parlour.Kit

Window {
    id: window

    // Whether the scene shows the passing messages itself, in a place of its own.
    readonly property bool sceneShowsToasts: host.children.length > 0 && host.children[0].showsToasts === true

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
            id: host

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

        // Made the first time a message passes; it fades in once its pictures have come.
        Later {
            z: 200
            when: Toasts.shown

            Toast {
                objectName: "toast"
                text: Toasts.text
                // The part shows once its pictures have come.
                shown: Toasts.shown && parent.visible && !window.sceneShowsToasts
            }
        }
    }
}
