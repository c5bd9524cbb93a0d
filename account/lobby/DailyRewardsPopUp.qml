// The welcome bonus: a card for each day, those collected ticked.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit

PopUp {
    id: popUp

    required property var manager
    // Waits while another pop-up is showing.
    property bool held: false

    objectName: "dailyRewardsPopUp"
    title: "Daily Bonus"
    panelWidth: 1100
    shown: manager.dailyrewardpanel && !held
    onCloseRequested: manager.close()

    Column {
        width: parent.width
        spacing: Theme.edgeGap

        ListView {
            id: days

            objectName: "bonusDays"
            width: parent.width
            height: 210
            orientation: ListView.Horizontal
            spacing: Theme.panelPadding
            interactive: contentWidth > width
            model: popUp.manager.dailyrewardlist

            delegate: Choice {
                id: day

                required property int index
                required property var modelData

                objectName: "bonusDay" + modelData.day
                width: (days.width - 6 * days.spacing) / 7
                height: days.height
                selected: !modelData.collected && index === popUp.manager.nextDay
                focusPolicy: Qt.NoFocus
                Accessible.name: "Day " + modelData.day

                Column {
                    anchors.centerIn: parent
                    spacing: 6

                    Caption {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "Day " + day.modelData.day
                        color: Theme.text
                    }
                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 96
                        height: 60
                        name: "kit/coins"
                        opacity: day.modelData.collected ? 0.5 : 1
                    }
                    Amount {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "₹" + day.modelData.coin
                    }
                    Glyph {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "check"
                        ink: "gold"
                        size: 32
                        opacity: day.modelData.collected ? 1 : 0
                        Accessible.name: day.modelData.collected ? "Collected" : ""
                    }
                }
            }

            EmptyState {
                visible: days.count === 0
                text: "The bonus days are all collected"
            }
        }

        Button {
            objectName: "collectBonus"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 360
            // The server decides whether today's bonus is still there, and its word is shown either way.
            text: "Collect"
            busy: popUp.manager.collecting
            onClicked: popUp.manager.Collect()
        }
    }
}
