// How to pay: the UPI gateway, a manual UPI or QR transfer, USDT, a crypto order or an agent. The crypto
// routes take only a plan's amount.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Wallet

PopUp {
    id: popUp

    required property PaymentManager manager

    objectName: "paymentMethods"
    title: "Pay ₹" + manager.automatic_amount
    panelWidth: 860
    shown: manager.dialogue
    onCloseRequested: manager.closeDialogue()

    Column {
        width: parent.width
        spacing: Theme.gap

        Button {
            objectName: "payByGateway"
            width: parent.width
            text: "Pay by UPI app"
            glyph: "phone"
            busy: popUp.manager.ordering
            onClicked: popUp.manager.payByGateway()
        }

        Grid {
            width: parent.width
            columns: 2
            spacing: Theme.gap

            Repeater {
                model: [["payManual", "UPI or QR transfer", "qr", true], ["payAgent", "Pay an agent", "users", true], ["payUsdt", "USDT transfer", "crypto", popUp.manager.planRoutes], ["payCrypto", "Crypto order", "crypto", popUp.manager.planRoutes]]

                Button {
                    required property var modelData

                    objectName: modelData[0]
                    width: (parent.width - Theme.gap) / 2
                    height: Theme.target + 8
                    kind: "indigo"
                    text: modelData[1]
                    glyph: modelData[2]
                    enabled: modelData[3]
                    busy: modelData[0] === "payManual" && popUp.manager.loadingPayee
                    onClicked: {
                        switch (modelData[0]) {
                        case "payManual":
                            return popUp.manager.OpenManual();
                        case "payAgent":
                            return popUp.manager.openAgent();
                        case "payUsdt":
                            return popUp.manager.openUsdt();
                        case "payCrypto":
                            return popUp.manager.openCrypto();
                        }
                    }
                }
            }
        }

        Caption {
            width: parent.width
            visible: !popUp.manager.planRoutes
            wrapMode: Text.Wrap
            text: "USDT and crypto take a plan's amount: choose a plan to pay that way."
        }
    }
}
