// The moment before the dashboard: the board and the game's name.
import QtQuick
import Parlour.Kit
import Parlour.Ludo

Scene {
    objectName: "ludoSplash"

    LoginSplash {
    }

    Picture {
        id: art

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -40
        width: 420
        height: 420
        name: "Ludo/board"

        NumberAnimation on scale  {
            from: 0.8
            to: 1
            duration: 600
            easing.type: Easing.OutBack
        }
    }

    Title {
        anchors.horizontalCenter: parent.horizontalCenter
        y: art.y + art.height + Theme.edgeGap
        text: "Ludo"
        size: Theme.bannerSize
    }
}
