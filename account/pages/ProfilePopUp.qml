// The player's own page: picture, name and e-mail, and the ways to the other account pages.
import QtQuick
import Parlour.Account
import Parlour.Kit

PopUp {
    id: popUp

    required property var manager

    objectName: "profilePopUp"
    title: "My Profile"
    panelWidth: 980
    shown: manager.page === Profile.Details
    onCloseRequested: manager.ClickOnCloseProfileBtn()

    Row {
        width: parent.width
        spacing: Theme.popUpPadding

        Column {
            width: 260
            spacing: Theme.gap

            Avatar {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 180
                image: SpriteManager.profile_image
            }

            Button {
                objectName: "pickProfilePicture"
                width: parent.width
                height: Theme.target
                kind: "indigo"
                glyph: "camera"
                text: "Gallery"
                onClicked: popUp.manager.pickPicture("profile")
            }

            Button {
                objectName: "chooseAvatar"
                width: parent.width
                height: Theme.target
                kind: "indigo"
                glyph: "smile"
                text: "Avatars"
                onClicked: popUp.manager.OnClickAvatar()
            }
        }

        Column {
            width: parent.width - 260 - Theme.popUpPadding
            spacing: Theme.gap

            TextField {
                id: nameField

                objectName: "profileName"
                width: parent.width
                glyph: "user"
                placeholderText: "Name"
                maximumLength: 40
                text: popUp.manager.entername
                next: emailField
                onTextEdited: popUp.manager.entername = text
            }

            TextField {
                id: emailField

                objectName: "profileEmail"
                width: parent.width
                glyph: "mail"
                placeholderText: "E-mail address"
                inputMethodHints: Qt.ImhEmailCharactersOnly
                text: popUp.manager.EmailAddressInputField
                onTextEdited: popUp.manager.EmailAddressInputField = text
                onAccepted: popUp.manager.UpdateProfileDetails()
            }

            TextField {
                objectName: "profileMobile"
                width: parent.width
                glyph: "phone"
                readOnly: true
                text: popUp.manager.phonenumber
            }

            Button {
                objectName: "saveProfile"
                width: parent.width
                height: Theme.target
                text: "Save"
                busy: popUp.manager.saving
                onClicked: popUp.manager.UpdateProfileDetails()
            }

            Row {
                spacing: Theme.panelPadding

                Button {
                    objectName: "openPassword"
                    width: 196
                    height: Theme.target
                    kind: "indigo"
                    glyph: "key"
                    text: "Password"
                    onClicked: popUp.manager.PopUpPanelOpen(Profile.Password)
                }
                Button {
                    objectName: "openKyc"
                    width: 150
                    height: Theme.target
                    kind: "indigo"
                    glyph: "id"
                    text: "KYC"
                    onClicked: popUp.manager.PopUpPanelOpen(Profile.Kyc)
                }
                Button {
                    objectName: "openBank"
                    width: 270
                    height: Theme.target
                    kind: "indigo"
                    glyph: "bank"
                    text: "Bank & Crypto"
                    onClicked: popUp.manager.PopUpPanelOpen(Profile.Bank)
                }
            }
        }
    }
}
