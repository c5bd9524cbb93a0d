// Where withdrawals go: a bank account with its passbook, or a crypto wallet with its QR code.
import QtQuick
import Parlour.Account
import Parlour.Kit

PopUp {
    id: popUp

    required property var manager

    objectName: "bankPopUp"
    panelWidth: 960
    shown: manager.page === Profile.Bank
    onCloseRequested: manager.PopUpPanelClose()
    header: Tabs {
        objectName: "bankTabs"
        model: ["Bank Account", "Crypto Wallet"]
        currentIndex: popUp.manager.bankTab
        onActivated: index => popUp.manager.SwitchBankAndCrypto(index)
    }

    Row {
        objectName: "bankPage"
        width: parent.width
        spacing: Theme.popUpPadding
        visible: popUp.manager.bankTab === 0

        Grid {
            width: parent.width - passbook.width - Theme.popUpPadding
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.panelPadding

            FieldLabel {
                width: (parent.width - Theme.gap) / 2
                title: "Bank name"

                TextField {
                    id: bankName

                    objectName: "bankName"
                    width: parent.width
                    glyph: "bank"
                    text: popUp.manager.bank_name
                    next: holder
                    onTextEdited: popUp.manager.bank_name = text
                }
            }
            FieldLabel {
                width: (parent.width - Theme.gap) / 2
                title: "Account holder"

                TextField {
                    id: holder

                    objectName: "accountHolder"
                    width: parent.width
                    glyph: "user"
                    text: popUp.manager.account_holder_name
                    next: account
                    onTextEdited: popUp.manager.account_holder_name = text
                }
            }
            FieldLabel {
                width: (parent.width - Theme.gap) / 2
                title: "Account number"

                TextField {
                    id: account

                    objectName: "accountNumber"
                    width: parent.width
                    glyph: "wallet"
                    numeric: true
                    maximumLength: 20
                    text: popUp.manager.account_number
                    next: ifsc
                    onTextEdited: popUp.manager.account_number = text
                }
            }
            FieldLabel {
                width: (parent.width - Theme.gap) / 2
                title: "IFSC code"

                TextField {
                    id: ifsc

                    objectName: "ifscCode"
                    width: parent.width
                    glyph: "key"
                    maximumLength: 11
                    inputMethodHints: Qt.ImhUppercaseOnly | Qt.ImhNoPredictiveText
                    text: popUp.manager.IFSCCode
                    onTextEdited: popUp.manager.IFSCCode = text
                    onAccepted: popUp.manager.OnUpdateBankDetails()
                }
            }
        }

        Column {
            spacing: Theme.panelPadding

            UploadTile {
                id: passbook

                objectName: "passbookPicture"
                width: 280
                height: 172
                text: "Passbook photo"
                image: SpriteManager.passbook_image
                onClicked: popUp.manager.pickPicture("passbook")
            }
            Button {
                objectName: "saveBank"
                width: passbook.width
                text: "Save"
                busy: popUp.manager.saving
                onClicked: popUp.manager.OnUpdateBankDetails()
            }
        }
    }

    Row {
        objectName: "cryptoPage"
        width: parent.width
        spacing: Theme.popUpPadding
        visible: popUp.manager.bankTab === 1

        Column {
            width: parent.width - qr.width - Theme.popUpPadding
            spacing: Theme.panelPadding

            FieldLabel {
                width: parent.width
                title: "Wallet address"

                TextField {
                    id: address

                    objectName: "cryptoAddress"
                    width: parent.width
                    glyph: "crypto"
                    text: popUp.manager.crypto_address
                    next: walletType
                    onTextEdited: popUp.manager.crypto_address = text
                }
            }
            FieldLabel {
                width: parent.width
                title: "Network"

                TextField {
                    id: walletType

                    objectName: "cryptoWalletType"
                    width: parent.width
                    glyph: "globe"
                    placeholderText: "TRC20"
                    text: popUp.manager.crypto_wallet_type
                    onTextEdited: popUp.manager.crypto_wallet_type = text
                    onAccepted: popUp.manager.OnUpdateCryptoDetails()
                }
            }
        }

        Column {
            spacing: Theme.panelPadding

            UploadTile {
                id: qr

                objectName: "cryptoPicture"
                width: 280
                height: 172
                glyph: "qr"
                text: "Wallet QR code"
                image: SpriteManager.crypto_image
                onClicked: popUp.manager.pickPicture("qr")
            }
            Button {
                objectName: "saveCrypto"
                width: qr.width
                text: "Save"
                busy: popUp.manager.saving
                onClicked: popUp.manager.OnUpdateCryptoDetails()
            }
        }
    }
}
