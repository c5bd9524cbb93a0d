// The server's avatars to choose a picture from.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Account
import Parlour.Kit

PopUp {
    id: popUp

    required property var manager

    objectName: "avatarPopUp"
    title: "Choose an Avatar"
    panelWidth: 860
    z: 101
    shown: manager.avatar_penal
    onCloseRequested: manager.closeAvatars()

    Column {
        width: parent.width
        spacing: Theme.gap

        GridView {
            id: avatars

            objectName: "avatars"
            width: parent.width
            height: 2 * cellHeight
            cellWidth: width / 6
            cellHeight: 140
            clip: true
            model: SpriteManager.avatar

            delegate: Tappable {
                id: choice

                required property int index
                required property var modelData

                objectName: "avatar" + index
                width: avatars.cellWidth
                height: avatars.cellHeight
                text: "Avatar " + (index + 1)
                onClicked: popUp.manager.avataringname(index)

                Avatar {
                    anchors.centerIn: parent
                    size: 116
                    image: choice.modelData
                    ring: choice.index === popUp.manager.selectedavatar
                    scale: choice.down ? 0.92 : choice.index === popUp.manager.selectedavatar ? 1.06 : 1
                }

                Glyph {
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    y: 8
                    visible: choice.index === popUp.manager.selectedavatar
                    name: "check"
                    ink: "gold"
                    size: 40
                }
            }

            EmptyState {
                visible: avatars.count === 0
                text: "No avatars yet"
            }
        }

        Button {
            objectName: "confirmAvatar"
            anchors.right: parent.right
            text: "Use This Avatar"
            busy: popUp.manager.saving
            onClicked: popUp.manager.confirm()
        }
    }
}
