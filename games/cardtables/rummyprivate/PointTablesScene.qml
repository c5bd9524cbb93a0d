// The point rummy tables, with the way to a private table: made with a boot of the player's choosing, or
// joined by the code a friend shares.
import QtQuick
import Parlour.Kit
import Parlour.Rummy
import Parlour.CardTables

PointTableScene {
    id: screen

    PrivateTableHandler {
        id: privateTable
    }

    Button {
        parent: screen.safe
        objectName: "privateTableButton"
        anchors.right: parent.right
        anchors.rightMargin: 200
        y: 24
        width: 220
        height: Theme.target
        kind: "indigo"
        text: "Private Table"
        onClicked: privatePopUp.shown = true
    }

    PopUp {
        id: privatePopUp

        objectName: "privatePopUp"
        title: "Private table"
        panelWidth: 760
        onCloseRequested: shown = false

        Column {
            width: parent.width
            spacing: Theme.gap

            Caption {
                text: privateTable.chipsText
            }

            Slider {
                objectName: "privateBoot"
                width: parent.width
                text: "Boot"
                from: privateTable.minimum
                to: privateTable.maximum
                value: privateTable.boot
                stepSize: 1
                onMoved: privateTable.PrintSliderValue(value)
            }

            Label {
                objectName: "privateBootText"
                text: privateTable.bootvaluetext
                weight: Font.Bold
            }

            Row {
                spacing: Theme.gap

                TextField {
                    id: privateBootField

                    objectName: "privateBootField"
                    width: 300
                    numeric: true
                    placeholderText: "Or type a boot"
                }

                Button {
                    objectName: "createPrivate"
                    width: 220
                    kind: "green"
                    text: "Create"
                    busy: privateTable.busy
                    onClicked: privateTable.createtable(privateBootField.text)
                }
            }

            Rule {
                width: parent.width
            }

            Row {
                spacing: Theme.gap

                TextField {
                    id: codeField

                    objectName: "tableCodeField"
                    width: 300
                    numeric: true
                    placeholderText: "Table code"
                }

                Button {
                    objectName: "joinPrivate"
                    width: 220
                    text: "Join"
                    busy: privateTable.busy
                    onClicked: privateTable.JoinRummyPrivate(codeField.text)
                }
            }
        }
    }
}
