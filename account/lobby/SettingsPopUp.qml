// Sound and music, the invitation to share, the legal pages and the way out.
import QtQuick
import Parlour.Account
import Parlour.Core
import Parlour.Kit

PopUp {
    id: popUp

    required property var manager

    objectName: "settingsPopUp"
    title: "Settings"
    panelWidth: 760
    shown: manager.page === Profile.Settings
    onCloseRequested: manager.PopUpPanelClose()

    Column {
        width: parent.width
        spacing: Theme.gap

        Row {
            spacing: 64

            Toggle {
                objectName: "soundToggle"
                text: "Sound"
                checked: AudioManager.soundOn
                onToggled: AudioManager.setSound(checked)
            }
            Toggle {
                objectName: "musicToggle"
                text: "Music"
                checked: AudioManager.musicOn
                onToggled: AudioManager.setMusic(checked)
            }
        }

        Rule {
            width: parent.width
            opacity: 0.6
        }

        Label {
            text: "Invite your friends"
            weight: Font.Bold
        }

        Row {
            spacing: Theme.panelPadding

            Button {
                objectName: "shareWhatsApp"
                width: 212
                height: Theme.target
                kind: "green"
                glyph: "chat"
                text: "WhatsApp"
                onClicked: popUp.manager.share.ShareLinkViaWhatsApp()
            }
            Button {
                objectName: "shareTelegram"
                width: 212
                height: Theme.target
                kind: "indigo"
                glyph: "send"
                text: "Telegram"
                onClicked: popUp.manager.share.ShareLinkViaTelegram()
            }
            Button {
                objectName: "shareEmail"
                width: 212
                height: Theme.target
                kind: "indigo"
                glyph: "mail"
                text: "E-mail"
                onClicked: popUp.manager.share.ShareLinkViaEmail()
            }
        }

        Rule {
            width: parent.width
            opacity: 0.6
        }

        Item {
            width: parent.width
            height: Theme.primaryTarget

            Row {
                anchors.verticalCenter: parent.verticalCenter

                LinkButton {
                    objectName: "termsLink"
                    text: "Terms & Conditions"
                    onClicked: popUp.manager.settingsMenu.TurmsConditionButton()
                }
                LinkButton {
                    objectName: "privacyLink"
                    text: "Privacy Policy"
                    onClicked: popUp.manager.settingsMenu.PrivacyButton()
                }
            }

            Button {
                objectName: "logout"
                anchors.right: parent.right
                width: 220
                kind: "red"
                glyph: "logout"
                text: "Log Out"
                onClicked: popUp.manager.logout()
            }
        }
    }
}
