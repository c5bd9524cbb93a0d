// The public Teen Patti tables, one per boot, with the way to a private or custom table.
import QtQuick
import Parlour.Kit
import Parlour.Rummy
import Parlour.CardTables

TableListView {
    id: screen

    objectName: "teenPattiTablesScene"
    title: "Teen Patti"
    subtitle: "Choose a table"
    picture: "Login-Home/tile-teen-patti"
    model: manager.rows
    loading: manager.loading
    columns: [
        { title: "Boot", role: "boot_value", share: 1, prefix: "₹" },
        { title: "Min entry", role: "min_amount", share: 1, prefix: "₹" },
        { title: "Chaal limit", role: "chaal_limit", share: 1, prefix: "₹" },
        { title: "Online", role: "online_members", share: 1 },
        { title: "", role: "", share: 1 }
    ]
    onRowChosen: index => manager.TeenPattiScene(index)
    onBack: manager.OnLoadMainMenu()

    TeenPattiGetTable {
        id: manager
    }

    TeenPattiPrivateHandler {
        id: privateTable
    }

    CustomTableTP {
        id: customTable
    }

    Row {
        parent: screen.safe
        anchors.right: parent.right
        anchors.rightMargin: 200
        y: 24
        spacing: Theme.gap

        Button {
            objectName: "privateTableButton"
            width: 200
            height: Theme.target
            kind: "indigo"
            text: "Private table"
            onClicked: privatePopUp.shown = true
        }

        Button {
            objectName: "customTableButton"
            width: 200
            height: Theme.target
            kind: "indigo"
            text: "Custom table"
            onClicked: customPopUp.shown = true
        }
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

            Row {
                spacing: Theme.gridGap

                Repeater {
                    model: [privateTable.bootamounttext, privateTable.maxblindtext, privateTable.potlimittext]

                    delegate: Label {
                        required property string modelData

                        text: modelData
                        weight: Font.Bold
                    }
                }
            }

            Row {
                spacing: Theme.gap

                TextField {
                    id: privateBootField

                    objectName: "privateBootField"
                    width: 300
                    numeric: true
                    placeholderText: "Or type a boot"
                    onTextEdited: privateTable.PrintCustomValue(text)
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
                    onClicked: privateTable.JoinTPPrivate(codeField.text)
                }
            }
        }
    }

    PopUp {
        id: customPopUp

        objectName: "customPopUp"
        title: "Custom table"
        panelWidth: 760
        onCloseRequested: shown = false

        Column {
            width: parent.width
            spacing: Theme.gap

            Caption {
                text: customTable.chipsText
            }

            Slider {
                objectName: "customBoot"
                width: parent.width
                text: "Boot"
                from: customTable.minimum
                to: customTable.maximum
                value: customTable.boot
                stepSize: 1
                onMoved: customTable.PrintSliderValue(value)
            }

            Label {
                text: customTable.bootvaluetext
                weight: Font.Bold
            }

            Row {
                spacing: Theme.gap

                TextField {
                    id: customBootField

                    objectName: "customBootField"
                    width: 300
                    numeric: true
                    placeholderText: "Or type a boot"
                }

                Button {
                    objectName: "createCustom"
                    width: 220
                    kind: "green"
                    text: "Create"
                    busy: customTable.busy
                    onClicked: customTable.createtable(customBootField.text)
                }
            }
        }
    }
}
