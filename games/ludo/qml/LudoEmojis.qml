// The emoji panel, and an emoji that was sent, beside its seat.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Ludo

Item {
    id: emojis

    required property GameManagerOffline manager
    required property Item safe

    Plate {
        objectName: "emojiPanel"
        anchors.right: parent.right
        anchors.rightMargin: Theme.edgeGap
        y: 100
        width: 3 * 72 + 4 * Theme.tightGap
        height: 2 * 72 + 3 * Theme.tightGap
        visible: emojis.manager.emojiPanelShown
        z: 300

        Grid {
            anchors.centerIn: parent
            columns: 3
            spacing: Theme.tightGap

            Repeater {
                model: 6

                delegate: Tappable {
                    id: choice

                    required property int index

                    objectName: "emoji" + (index + 1)
                    width: 72
                    height: 72
                    text: "Emoji " + (index + 1)
                    onClicked: emojis.manager.InsidePopUpEmojiClick(choice.index + 1)

                    Picture {
                        anchors.fill: parent
                        name: "Ludo/emoji" + (choice.index + 1)
                        scale: choice.down ? 0.9 : 1
                    }
                }
            }
        }
    }

    Picture {
        objectName: "emojiShown"
        // Beside the sender's place, wherever the board's turn has taken it.
        readonly property int corner: emojis.manager.boardRotate.corners[emojis.manager.emojiPlace] ?? 0
        readonly property bool atLeft: corner < 2
        readonly property bool atTop: corner === 1 || corner === 2

        x: atLeft ? emojis.safe.x + LudoTheme.placeWidth + Theme.gap : emojis.safe.x + emojis.safe.width - LudoTheme.placeWidth - width - Theme.gap
        y: atTop ? 130 : emojis.height - LudoTheme.placeHeight - Theme.gap
        width: 110
        height: 110
        z: 300
        visible: emojis.manager.emojiShown > 0
        name: emojis.manager.emojiShown > 0 ? "Ludo/emoji" + emojis.manager.emojiShown : ""

        NumberAnimation on scale  {
            running: emojis.manager.emojiShown > 0
            from: 0.3
            to: 1
            duration: 300
            easing.type: Easing.OutBack
        }
    }
}
