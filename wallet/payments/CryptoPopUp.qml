// The crypto order: the address to pay and its QR code, and the exact sum of the coin.
import QtQuick
import Parlour.Account
import Parlour.Kit
import Parlour.Wallet

PopUp {
    id: popUp

    required property Crypto manager

    objectName: "cryptoPopUp"
    title: "Crypto"
    panelWidth: 960
    shown: manager.shown
    onCloseRequested: manager.close()

    Row {
        width: parent.width
        spacing: Theme.popUpPadding

        PayeeCode {
            objectName: "cryptoQr"
            image: popUp.manager.qrCodeImage
            busy: popUp.manager.loading
        }

        Column {
            width: parent.width - 300 - Theme.popUpPadding
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gap

            FieldLabel {
                width: parent.width
                title: "Amount"

                TextField {
                    objectName: "cryptoAmount"
                    width: parent.width
                    glyph: "rupee"
                    readOnly: true
                    text: popUp.manager.amounttext
                }
            }

            Amount {
                objectName: "payNow"
                width: parent.width
                visible: popUp.manager.copy
                text: popUp.manager.paynowtext
                size: Theme.titleSize
            }

            FieldLabel {
                width: parent.width
                title: "Pay to this address"
                visible: popUp.manager.copy

                CopyLine {
                    objectName: "cryptoAddress"
                    width: parent.width
                    text: popUp.manager.addresstext
                    copyName: "copyCryptoAddress"
                    onCopied: popUp.manager.copytext()
                }
            }

            Caption {
                width: parent.width
                wrapMode: Text.Wrap
                text: popUp.manager.loading ? "Opening your order…" : popUp.manager.copy ? "Send exactly this sum to this address. Your wallet is credited once the payment is confirmed." : ""
            }
        }
    }
}
