// One bet panel: the stake with its minus, plus and presets, the bet, cancel or cash-out button and the
// auto-bet switch. Its controls are named with the panel's number: "bet1", "cashOut2".
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Crash

Panel {
    id: view

    required property BetPanel panel
    required property int number
    property var presets: []
    // The stake can change only while no bet stands.
    readonly property bool free: panel.showsBet && !panel.busy
    readonly property var caption: panel.put_bet_amount.split("\n")

    trimmed: panel.showsCashOut
    Accessible.role: Accessible.Grouping
    Accessible.name: "Bet panel " + number

    Connections {
        target: view.panel

        function onWon(text) {
            winText.createObject(view, {
                    "text": text
                });
        }
    }

    Component {
        id: winText

        WinText {
            x: (view.width - width) / 2
        }
    }

    Well {
        id: stake

        x: Theme.panelPadding
        y: Theme.panelPadding
        // The buttons at the right keep room for "Cash Out" and the auto switch.
        width: Math.min(232, view.width - 2 * x - Theme.panelPadding - 182)
        height: 88

        Button {
            objectName: "minus" + view.number
            width: Theme.target
            height: parent.height
            kind: "indigo"
            glyph: "minus"
            enabled: view.free
            Accessible.name: "Less"
            onClicked: view.panel.minus()
        }

        Label {
            objectName: "stake" + view.number
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.target - 8
            horizontalAlignment: Text.AlignHCenter
            text: view.panel.bet_text
            size: Theme.titleSize
            shrinks: true
        }

        Button {
            objectName: "plus" + view.number
            anchors.right: parent.right
            width: Theme.target
            height: parent.height
            kind: "indigo"
            glyph: "plus"
            enabled: view.free
            Accessible.name: "More"
            onClicked: view.panel.plus()
        }
    }

    Row {
        x: stake.x
        y: stake.y + stake.height + Theme.tightGap
        spacing: 8

        Repeater {
            model: view.presets

            Choice {
                required property int modelData

                objectName: "preset" + view.number + "_" + modelData
                width: Theme.target
                height: Theme.target
                text: modelData >= 1000 ? modelData / 1000 + "K" : String(modelData)
                selected: view.panel.bet_text === String(modelData)
                enabled: view.free
                Accessible.name: "Stake " + modelData
                onClicked: view.panel.fixedamount(modelData)
            }
        }
    }

    // What the panel says about its bet lies over the stake while the bet stands.
    Well {
        objectName: "status" + view.number
        x: stake.x
        y: stake.y
        width: stake.width
        height: view.height - 2 * y
        visible: view.panel.bet_placed_text !== ""
        color: Theme.barBottom

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            spacing: Theme.tightGap

            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 4
                text: view.panel.bet_placed_text
                size: Theme.captionSize
                weight: Font.Bold
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                visible: view.panel.coins_text !== ""

                Coin {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 22
                }

                Amount {
                    objectName: "balance" + view.number
                    text: view.panel.coins_text
                    size: Theme.bodySize
                }
            }
        }
    }

    Button {
        objectName: "bet" + view.number
        x: stake.x + stake.width + Theme.panelPadding
        y: stake.y
        width: view.width - x - Theme.panelPadding
        height: stake.height
        visible: view.panel.showsBet
        kind: "green"
        text: (view.caption[0] || "").trim()
        detail: (view.caption[1] || "").trim()
        busy: view.panel.busy
        Accessible.name: "Bet"
        onClicked: view.panel.putbetbutton()
    }

    Button {
        objectName: "cancel" + view.number
        x: stake.x + stake.width + Theme.panelPadding
        y: stake.y
        width: view.width - x - Theme.panelPadding
        height: stake.height
        visible: view.panel.showsCancel
        kind: "red"
        text: "Cancel"
        detail: String(view.panel.bet)
        busy: view.panel.busy
        Accessible.name: "Cancel"
        onClicked: view.panel.cancelbetbutton()
    }

    Button {
        objectName: "cashOut" + view.number
        x: stake.x + stake.width + Theme.panelPadding
        y: stake.y
        width: view.width - x - Theme.panelPadding
        height: stake.height
        visible: view.panel.showsCashOut
        kind: "gold"
        text: "Cash Out"
        detail: view.panel.multiplyShown ? view.panel.multiply_text : ""
        busy: view.panel.busy
        Accessible.name: "Cash Out"
        onClicked: view.panel.reddembutton()
    }

    Well {
        x: stake.x + stake.width + Theme.panelPadding
        y: stake.y + stake.height + Theme.tightGap
        width: view.width - x - Theme.panelPadding
        height: Theme.target

        Toggle {
            objectName: "auto" + view.number
            anchors.fill: parent
            anchors.leftMargin: Theme.panelPadding
            anchors.rightMargin: Theme.tightGap
            text: "Auto"
            checked: view.panel.autoBet
            Accessible.name: "Auto bet " + view.number
            onToggled: view.panel.autoBet = checked
        }
    }
}
