// Support: the player's tickets with their state, and a form for a new one.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Account
import Parlour.Kit
import Parlour.Wallet

PopUp {
    id: popUp

    required property TicketManager manager

    objectName: "supportPopUp"
    title: "Support"
    panelWidth: 1100
    panelHeight: 600
    shown: manager.shown
    onCloseRequested: manager.close()
    header: Button {
        objectName: "newTicket"
        anchors.right: parent.right
        height: parent.height
        text: "New ticket"
        glyph: "plus"
        onClicked: popUp.manager.newTicket()
    }

    DataList {
        objectName: "tickets"
        anchors.fill: parent
        loading: popUp.manager.loading
        emptyText: "No tickets yet. Tap New ticket when something goes wrong."
        columns: [{
                "title": "No.",
                "share": 0.4
            }, {
                "title": "Description",
                "share": 2
            }, {
                "title": "State",
                "share": 0.8,
                "align": Text.AlignHCenter
            }, {
                "title": "Category",
                "share": 0.8,
                "align": Text.AlignHCenter
            }, {
                "title": "Date",
                "align": Text.AlignHCenter
            }]
        model: popUp.manager.content

        delegate: DataRow {
            required property string number
            required property string description
            required property string state
            required property string category
            required property string date

            cells: [number, description, state, category, date]
            inks: ({
                    "2": state === "Resolved" ? Theme.win : Theme.gold
                })
        }
    }

    PopUp {
        objectName: "ticketForm"
        parent: popUp
        title: "New ticket"
        panelWidth: 900
        shown: popUp.manager.generateTicketPanel
        onCloseRequested: popUp.manager.closeForm()

        Column {
            width: parent.width
            spacing: Theme.gap

            Tabs {
                objectName: "ticketCategory"
                width: parent.width
                model: ["Withdraw", "Deposit", "Others"]
                currentIndex: Math.max(0, model.indexOf(popUp.manager.categoryLabel))
                onActivated: index => popUp.manager.categoryLabel = model[index]
            }

            Row {
                width: parent.width
                spacing: Theme.gap

                TextArea {
                    objectName: "ticketDescription"
                    width: parent.width - 260 - Theme.gap
                    height: 180
                    placeholderText: "What went wrong?"
                    text: popUp.manager.descriptionField
                    onTextEdited: popUp.manager.descriptionField = text
                }

                UploadTile {
                    objectName: "ticketScreenshot"
                    width: 260
                    height: 180
                    text: "Screenshot"
                    image: popUp.manager.ticketImage
                    onClicked: popUp.manager.OnUpdateTicketImageButtonClick()
                }
            }

            Button {
                objectName: "sendTicket"
                anchors.right: parent.right
                width: 300
                text: "Send"
                busy: popUp.manager.sending
                onClicked: popUp.manager.GenerateTicket()
            }
        }
    }
}
