// The bar under the cabinet: the line bet, the stake that was posted, the server's win and the bet button;
// with the machine's own features on, its controls take the middle.
import QtQuick
import Parlour.Kit
import Parlour.Slot

Row {
    id: bar

    required property SlotManager manager
    readonly property SlotControls controls: manager.slotControls

    spacing: Theme.gap

    Plate {
        width: bar.manager.kitFeatures ? 290 : 330
        height: Theme.primaryTarget + 8

        RoundButton {
            objectName: "lineBetMinus"
            x: Theme.panelPadding
            anchors.verticalCenter: parent.verticalCenter
            glyph: "minus"
            text: "Lower the line bet"
            enabled: bar.controls.controlsActive && bar.controls.LineBet > bar.controls.minLineBet
            onClicked: bar.controls.LineBetMinus_Click()
        }

        Column {
            anchors.centerIn: parent

            Caption {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Line bet"
            }

            Amount {
                objectName: "lineBet"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "₹" + bar.controls.LineBetSumText
                size: Theme.balanceSize
            }
        }

        RoundButton {
            objectName: "lineBetPlus"
            anchors.right: parent.right
            anchors.rightMargin: Theme.panelPadding
            anchors.verticalCenter: parent.verticalCenter
            glyph: "plus"
            text: "Raise the line bet"
            enabled: bar.controls.controlsActive
            onClicked: bar.controls.LineBetPlus_Click()
        }
    }

    // Made when the machine's own features are first turned on.
    Loader {
        readonly property bool wanted: bar.manager.kitFeatures

        function make() {
            if (wanted && !item)
                setSource("KitControls.qml", {
                        "controls": bar.controls
                    });
        }

        visible: wanted
        onWantedChanged: make()
        Component.onCompleted: make()
    }

    Plate {
        width: 200
        height: Theme.primaryTarget + 8
        visible: !bar.manager.kitFeatures

        Column {
            anchors.centerIn: parent

            Caption {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Your bet"
            }

            Amount {
                objectName: "stake"
                anchors.horizontalCenter: parent.horizontalCenter
                text: bar.manager.BetAmount === "" ? "–" : "₹" + bar.manager.BetAmount
                size: Theme.balanceSize
            }
        }
    }

    Plate {
        width: 200
        height: Theme.primaryTarget + 8
        visible: !bar.manager.kitFeatures
        trimmed: bar.manager.WinAnimation

        Column {
            anchors.centerIn: parent

            Caption {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Win"
            }

            Amount {
                objectName: "win"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "₹" + bar.manager.WinWalletText
                size: Theme.balanceSize
                color: bar.manager.WinAnimation ? Theme.win : Theme.gold
            }
        }
    }

    Item {
        width: bar.manager.kitFeatures ? 200 : 280
        height: Theme.primaryTarget + 8

        Picture {
            anchors.centerIn: parent
            width: 360
            height: 180
            name: "kit/halo"
            visible: bar.manager.BetAnimator && bet.enabled

            SequentialAnimation on opacity  {
                running: bar.manager.BetAnimator && bet.enabled
                loops: Animation.Infinite
                NumberAnimation {
                    to: 0.3
                    duration: 700
                    easing.type: Easing.InOutSine
                }
                NumberAnimation {
                    to: 0.8
                    duration: 700
                    easing.type: Easing.InOutSine
                }
            }
        }

        Button {
            id: bet

            objectName: "betButton"
            anchors.fill: parent
            kind: "green"
            text: bar.manager.betCaption
            detail: bar.manager.betEnabled ? "₹" + bar.controls.LineBetSumText : ""
            enabled: bar.manager.betEnabled
            onClicked: bar.manager.PutBet()
        }
    }
}
