// The identity papers: the Aadhaar and PAN numbers, each with a picture of its card.
import QtQuick
import Parlour.Account
import Parlour.Kit

PopUp {
    id: popUp

    required property var manager

    objectName: "kycPopUp"
    title: "KYC Details"
    panelWidth: 900
    shown: manager.page === Profile.Kyc
    onCloseRequested: manager.PopUpPanelClose()

    Column {
        width: parent.width
        spacing: Theme.gap

        Row {
            width: parent.width
            spacing: Theme.popUpPadding

            Column {
                width: (parent.width - Theme.popUpPadding) / 2
                spacing: Theme.panelPadding

                FieldLabel {
                    width: parent.width
                    title: "Aadhaar number"

                    TextField {
                        id: aadhaar

                        objectName: "aadharNumber"
                        width: parent.width
                        glyph: "id"
                        placeholderText: "12 digits"
                        numeric: true
                        maximumLength: 12
                        text: popUp.manager.aadhar_no
                        next: pan
                        onTextEdited: popUp.manager.aadhar_no = text
                    }
                }

                UploadTile {
                    objectName: "aadharPicture"
                    width: parent.width
                    text: "Aadhaar card photo"
                    image: SpriteManager.aadhar_image
                    onClicked: popUp.manager.pickPicture("adhar")
                }
            }

            Column {
                width: (parent.width - Theme.popUpPadding) / 2
                spacing: Theme.panelPadding

                FieldLabel {
                    width: parent.width
                    title: "PAN"

                    TextField {
                        id: pan

                        objectName: "panNumber"
                        width: parent.width
                        glyph: "doc"
                        placeholderText: "ABCDE1234F"
                        maximumLength: 10
                        inputMethodHints: Qt.ImhUppercaseOnly | Qt.ImhNoPredictiveText
                        text: popUp.manager.pan_no
                        onTextEdited: popUp.manager.pan_no = text
                        onAccepted: popUp.manager.OnUpdate_kyc()
                    }
                }

                UploadTile {
                    objectName: "panPicture"
                    width: parent.width
                    text: "PAN card photo"
                    image: SpriteManager.pan_image
                    onClicked: popUp.manager.pickPicture("pan")
                }
            }
        }

        Button {
            objectName: "submitKyc"
            anchors.right: parent.right
            width: 280
            text: "Submit"
            busy: popUp.manager.saving
            onClicked: popUp.manager.OnUpdate_kyc()
        }
    }
}
