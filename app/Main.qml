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
                // Where the newest scene wants it.
                fromTop: {
                    const scene = host.children[host.children.length - 1];
                    return scene && scene.toastTop !== undefined ? scene.toastTop : (Theme.headerHeight - 64) / 2;
                }
                // The part shows once its pictures have come.
                shown: Toasts.shown && parent.visible
                fades: !Toasts.withdrawn
            }
        }
    }
}
