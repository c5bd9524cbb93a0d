// The USDT route: the operator's address and its QR picture, the dollars to pay, then the transfer's
// reference and a screenshot; and the player's purchases.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Account
import Parlour.Kit
import Parlour.Wallet

PopUp {
    id: popUp

    required property USDTManual manager

    objectName: "usdtPopUp"
    title: "USDT"
    panelWidth: 1000
    shown: manager.shown
    onCloseRequested: manager.close()
    header: Button {
        objectName: "usdtPurchases"
        anchors.right: parent.right
        height: parent.height
        kind: "indigo"
        text: "Purchases"
        glyph: "list"
        onClicked: popUp.manager.purchaehistorybutton()
    }

    Row {
        width: parent.width
        spacing: Theme.popUpPadding

        PayeeCode {
            objectName: "usdtQr"
            image: popUp.manager.qrCodeImage
            busy: popUp.manager.qrLoading
        }

        Column {
            width: parent.width - 300 - Theme.popUpPadding
            spacing: Theme.gap

            Amount {
                objectName: "usdtAmount"
                width: parent.width
                text: popUp.manager.AmountTxt
                size: Theme.titleSize
            }

            FieldLabel {
                width: parent.width
                title: "Send USDT to this address"

                CopyLine {
                    objectName: "usdtAddress"
                    width: parent.width
                    text: popUp.manager.UPI_ID_text
                    copyName: "copyUsdtAddress"
                    onCopied: popUp.manager.CopyToClipboard()
                }
            }

            FieldLabel {
                width: parent.width
                title: "Transaction reference"

                TextField {
                    objectName: "usdtReference"
                    width: parent.width
                    glyph: "doc"
                    maximumLength: 80
                    text: popUp.manager.UTRinputfield
                    onTextEdited: popUp.manager.UTRinputfield = text
                }
            }

            Row {
                width: parent.width
                spacing: Theme.gap

                UploadTile {
                    objectName: "usdtScreenshot"
                    width: 240
                    height: 112
                    text: "Screenshot"
                    image: popUp.manager.SS_IMG
                    onClicked: popUp.manager.UploadScreenShort()
                }

                Button {
                    objectName: "submitUsdt"
                    anchors.bottom: parent.bottom
                    width: parent.width - 240 - Theme.gap
                    text: "I have paid"
                    busy: popUp.manager.sending
                    onClicked: popUp.manager.addcashbutton()
                }
            }
        }
    }

    PopUp {
        objectName: "usdtHistory"
        parent: popUp
        title: "USDT purchases"
        panelWidth: 1000
        panelHeight: 560
        shown: popUp.manager.historypanel
        onCloseRequested: popUp.manager.closeHistory()

        DataList {
            anchors.fill: parent
            emptyText: "No USDT purchases yet"
            columns: [{
                    "title": "No.",
                    "share": 0.5
                }, {
                    "title": "Reference",
                    "share": 1.6
                }, {
                    "title": "Amount",
                    "align": Text.AlignRight
                }, {
                    "title": "Date",
                    "share": 1.4,
                    "align": Text.AlignHCenter
                }, {
                    "title": "State",
                    "align": Text.AlignHCenter
                }]
            model: popUp.manager.parent

            delegate: DataRow {
                required property string number
                required property string utr
                required property string price
                required property string date
                required property string state

                cells: [number, utr, "₹" + price, date, state]
            }
        }
    }
}
