// The window: one scene, and above it the kit's windows, the lost-connection panel and the toast.
pragma ComponentBehavior: Bound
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
                // The newest scene, which says where the toast goes.
                readonly property Scene scene: host.children[host.children.length - 1] as Scene

                objectName: "toast"
                text: Toasts.text
                fromTop: scene ? scene.toastTop : (Theme.headerHeight - 64) / 2
                footAt: scene ? scene.toastBottom : -1
                most: scene ? scene.toastWidth : 720
                centre: scene ? scene.toastCentre : parent.width / 2
                // The part shows once its pictures have come, unless the scene shows the message itself, in a
                // place of its own.
                shown: Toasts.shown && parent.visible && !(scene && scene.showsToasts)
            }
        }
    }
}
