// The round's result over the reels until the next round opens: the server's win with rays and coins, or
// the loss.
import QtQuick
import Parlour.Kit
import Parlour.Slot

Item {
    id: result

    required property SlotManager manager

    readonly property bool won: result.manager.WinPopup

    objectName: result.manager.WinPopup ? "winPopup" : "losePopup"
    anchors.horizontalCenter: parent.horizontalCenter
    y: 300
    width: 480
    height: 150
    visible: result.manager.WinPopup || result.manager.LosePopup
    scale: visible ? 1 : 0
    onWonChanged: {
        if (won)
            winCoins.jump();
    }

    Behavior on scale  {
        NumberAnimation {
            duration: result.manager.WinPopup ? 600 : 800
            easing.type: result.manager.WinPopup ? Easing.OutBack : Easing.OutQuad
        }
    }

    Picture {
        anchors.centerIn: parent
        width: 520
        height: 520
        name: "Slot/rays"
        visible: result.manager.WinAnimation

        RotationAnimation on rotation  {
            from: 0
            to: 360
            duration: 12000
            loops: Animation.Infinite
            running: result.manager.WinAnimation && result.visible
        }
    }

    // Coins burst from behind the panel as a win shows.
    CoinProcAnim {
        id: winCoins

        anchors.centerIn: parent
        coinsCount: 12
        lifeTime: 1.6
        radius: 1.5
        v01: Qt.point(-3, 5)
        v02: Qt.point(3, 8)
    }

    Panel {
        anchors.fill: parent
        trimmed: true

        Column {
            anchors.centerIn: parent
            spacing: 2

            Title {
                anchors.horizontalCenter: parent.horizontalCenter
                text: result.manager.WinPopup ? "You Won" : "No Win"
                size: Theme.titleSize
            }

            Amount {
                objectName: "winPopupAmount"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: result.manager.WinPopup
                text: "₹" + result.manager.winPopupText
                size: Theme.totalSize
                color: Theme.win
            }

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: result.manager.LosePopup
                text: "Better luck next time"
                color: Theme.muted
            }
        }
    }
}
