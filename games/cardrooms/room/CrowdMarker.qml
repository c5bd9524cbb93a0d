// The other players of a room, from whom the crowd's coins fly; it bobs while they bet.
import QtQuick
import Parlour.Kit

Item {
    id: marker

    property bool active: false

    width: 64
    height: 64
    Accessible.role: Accessible.Graphic
    Accessible.name: "Other players"

    Picture {
        id: picture

        anchors.centerIn: parent
        width: 64
        height: 64
        name: "rooms/crowd"

        SequentialAnimation on scale  {
            running: marker.active && marker.visible
            loops: Animation.Infinite
            onRunningChanged: if (!running)
                picture.scale = 1

            NumberAnimation {
                to: 1.12
                duration: 300
                easing.type: Easing.OutQuad
            }

            NumberAnimation {
                to: 1
                duration: 300
                easing.type: Easing.InQuad
            }
        }
    }
}
