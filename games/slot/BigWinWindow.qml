// The machine's big-win window: its win over the dimmed screen for three seconds.
import QtQuick
import Parlour.Kit
import Parlour.Slot

Item {
    id: window

    required property SlotController machine

    anchors.fill: parent
    visible: window.machine.bigWinText !== ""

    Rectangle {
        anchors.fill: parent
        color: Theme.dim
    }

    Panel {
        objectName: "bigWin"
        anchors.centerIn: parent
        width: 560
        height: 220
        trimmed: true

        Column {
            anchors.centerIn: parent

            Title {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "BIG WIN"
                size: Theme.bannerSize
            }

            Amount {
                anchors.horizontalCenter: parent.horizontalCenter
                text: window.machine.bigWinText
                size: Theme.totalSize
            }
        }
    }
}
