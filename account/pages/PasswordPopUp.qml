// Changing the password.
import QtQuick
import Parlour.Account
import Parlour.Kit

PopUp {
    id: popUp

    required property var manager

    objectName: "passwordPopUp"
    title: "Change Password"
    panelWidth: 640
    shown: manager.page === Profile.Password
    onCloseRequested: {
        manager.ResetFieldUpdatePassword();
        manager.PopUpPanelClose();
    }

    Column {
        width: parent.width
        spacing: Theme.gap

        TextField {
            id: old

            objectName: "oldPassword"
            width: parent.width
            glyph: "lock"
            placeholderText: "Old password"
            password: true
            text: popUp.manager.oldpassword
            next: fresh
            onTextEdited: popUp.manager.oldpassword = text
        }
        TextField {
            id: fresh

            objectName: "newPassword"
            width: parent.width
            glyph: "key"
            placeholderText: "New password"
            password: true
            text: popUp.manager.newpassword
            onTextEdited: popUp.manager.newpassword = text
            onAccepted: popUp.manager.OnUpdatePassword()
        }
        Button {
            objectName: "changePassword"
            width: parent.width
            text: "Change Password"
            busy: popUp.manager.saving
            onClicked: popUp.manager.OnUpdatePassword()
        }
    }
}
