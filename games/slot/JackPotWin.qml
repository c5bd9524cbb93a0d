// The jackpot window: its title and amount flashing over a shower of coins.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Slot

Item {
    id: window

    required property SlotControls controls
    readonly property var titles: ["", "MINI JACKPOT", "MAXI JACKPOT", "MEGA JACKPOT"]
    property real phase: 0

    anchors.fill: parent
    visible: controls.jackPotShown > 0

    NumberAnimation {
        target: window
        property: "phase"
        from: 0
        to: 2 * Math.PI
        duration: 1000
        loops: Animation.Infinite
        running: window.visible
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.dim
    }

    Picture {
        anchors.centerIn: parent
        width: 640
        height: 640
        name: "Slot/rays"
    }

    Column {
        objectName: "jackPotWin"
        anchors.centerIn: parent
        opacity: (Math.cos(window.phase) + 1) / 2 * 0.6 + 0.4

        Title {
            anchors.horizontalCenter: parent.horizontalCenter
            text: window.titles[window.controls.jackPotShown] ?? ""
            size: Theme.bannerSize
        }

        Amount {
            anchors.horizontalCenter: parent.horizontalCenter
            text: window.controls.jackPotAmountText
            size: Theme.bannerSize
        }
    }

    Repeater {
        id: fountains

        model: window.controls.jackPotController.fountains

        CoinProcAnim {
            required property int index

            x: window.width * (index + 1) / (fountains.count + 1)
            y: window.height * 0.8
        }
    }

    Connections {
        target: window.controls.jackPotController

        function onThrowCoins(fountain: int) {
            const thrower = fountains.itemAt(fountain) as CoinProcAnim;
            if (thrower)
                thrower.jump();
        }
    }
}
