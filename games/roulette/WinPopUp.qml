// The win that the server paid, over rays of light, for four seconds.
import QtQuick
import Parlour.Kit

Item {
    id: win

    property bool shown: false
    property string amount

    anchors.fill: parent
    visible: scale > 0.01
    // Bound once made, so that a win made already shown still grows in.
    scale: 0
    Component.onCompleted: scale = Qt.binding(() => shown ? 1 : 0)

    Behavior on scale  {
        NumberAnimation {
            duration: 500
            easing.type: Easing.OutBack
        }
    }

    Picture {
        anchors.centerIn: parent
        name: "Roulette/win-burst"
        scale: 1.8

        RotationAnimation on rotation  {
            running: win.visible
            from: 0
            to: 360
            duration: 12000
            loops: Animation.Infinite
        }
    }

    Panel {
        anchors.centerIn: parent
        width: 440
        height: 200
        trimmed: true

        Column {
            anchors.centerIn: parent
            spacing: 0

            Title {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "WIN"
                size: Theme.bannerSize
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.tightGap

                Coin {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 40
                }

                Amount {
                    objectName: "winAmount"
                    text: win.amount
                    size: Theme.totalSize
                }
            }
        }
    }
}
