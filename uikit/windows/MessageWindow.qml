// The standard message box.
import QtQuick
import Parlour.Kit

WarningMessController {
    id: box

    objectName: "messageWindow"
    playOpen: true

    WindowFrame {
        title: box.caption
        panelWidth: 720

        Column {
            id: column

            width: parent.width
            spacing: Theme.edgeGap

            Title {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, column.width)
                visible: box.caption !== ""
                text: box.caption
            }

            Rule {
                width: column.width
                visible: box.caption !== ""
            }

            Label {
                objectName: "messageText"
                width: column.width
                topPadding: Theme.gap
                bottomPadding: Theme.gap
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 8
                text: box.message
                size: Theme.tileSize
                weight: Font.DemiBold
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
                visible: box.yesButton || box.noButton || box.cancelButton

                AnswerButton {
                    objectName: "cancelButton"
                    visible: box.cancelButton
                    kind: "indigo"
                    text: box.yesButton ? "Cancel" : "Close"
                    onClicked: box.answerCancel()
                }

                AnswerButton {
                    objectName: "noButton"
                    visible: box.noButton
                    kind: "indigo"
                    text: "No"
                    onClicked: box.answerNo()
                }

                AnswerButton {
                    objectName: "yesButton"
                    visible: box.yesButton
                    text: "Yes"
                    onClicked: box.answerYes()
                }
            }
        }
    }

    component AnswerButton: Button {
        width: 196
    }
}
