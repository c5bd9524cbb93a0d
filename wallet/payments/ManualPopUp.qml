// A manual UPI or QR transfer: the payee's QR picture and UPI id, then the transfer's UTR and a screenshot.
import QtQuick
import Parlour.Account
import Parlour.Kit
import Parlour.Wallet

PopUp {
    id: popUp

    required property PaymentManager manager

    objectName: "manualPopUp"
    title: "Pay ₹" + manager.manual_amount
    panelWidth: 1000
    shown: manager.manual_panel
    onCloseRequested: manager.closeManual()

    Row {
        width: parent.width
        spacing: Theme.popUpPadding

        PayeeCode {
            objectName: "payeeQr"
            image: popUp.manager.qr_code_image
            busy: popUp.manager.qrLoading
        }

        Column {
            width: parent.width - 300 - Theme.popUpPadding
            spacing: Theme.gap

            FieldLabel {
                width: parent.width
                title: "Pay to this UPI id"

                CopyLine {
                    objectName: "upiId"
                    width: parent.width
                    text: popUp.manager.upi_text
                    copyName: "copyUpi"
                    onCopied: popUp.manager.CopyUPI()
                }
            }

            FieldLabel {
                width: parent.width
                title: "UTR of your transfer"

                TextField {
                    objectName: "manualUtr"
                    width: parent.width
                    glyph: "doc"
                    placeholderText: "12-digit reference"
                    maximumLength: 32
                    text: popUp.manager.utr_inputfield
                    onTextEdited: popUp.manager.utr_inputfield = text
                }
            }

            Row {
                width: parent.width
                spacing: Theme.gap

                UploadTile {
                    objectName: "manualScreenshot"
                    width: 240
                    height: 124
                    text: "Screenshot"
                    image: popUp.manager.manual_ss_img
                    onClicked: popUp.manager.OnUpdateScreenShotButtonClick("manual_ss")
                }

                Button {
                    objectName: "submitManual"
                    anchors.bottom: parent.bottom
                    width: parent.width - 240 - Theme.gap
                    text: "Submit"
                    busy: popUp.manager.sending
                    onClicked: popUp.manager.SubmitManualPayment()
                }
            }
        }
    }
}
