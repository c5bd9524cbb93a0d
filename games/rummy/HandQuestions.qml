// The questions that the hand asks before a move that cannot be taken back: a declaration and a drop.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Rummy

Item {
    id: questions

    required property HandController hand

    anchors.fill: parent
    z: 100

    Later {
        when: questions.hand.finishAsked
        PopUp {
            objectName: "finishDialogue"
            shown: questions.hand.finishAsked
            title: "Declare"
            panelWidth: 640
            onCloseRequested: questions.hand.finishno()

            Column {
                width: parent.width
                spacing: Theme.popUpPadding

                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: questions.hand.finishWrong ? "Not every group is valid yet. Declare anyway?" : "Declare your hand with these groups?"
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap

                    Button {
                        objectName: "finishNo"
                        width: 200
                        kind: "indigo"
                        text: "No"
                        onClicked: questions.hand.finishno()
                    }

                    Button {
                        objectName: "finishYes"
                        width: 200
                        text: "Yes"
                        onClicked: questions.hand.finishWrong ? questions.hand.Finishwrongyes() : questions.hand.Finishyes()
                    }
                }
            }
        }
    }

    Later {
        when: questions.hand.dropAsked
        PopUp {
            objectName: "dropDialogue"
            shown: questions.hand.dropAsked
            title: "Drop"
            panelWidth: 640
            onCloseRequested: questions.hand.cancelDrop()

            Column {
                width: parent.width
                spacing: Theme.popUpPadding

                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: "Drop out of this game?"
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap

                    Button {
                        objectName: "dropNo"
                        width: 200
                        kind: "indigo"
                        text: "No"
                        onClicked: questions.hand.cancelDrop()
                    }

                    Button {
                        objectName: "dropYes"
                        width: 200
                        kind: "red"
                        text: "Drop"
                        onClicked: questions.hand.confirmDrop()
                    }
                }
            }
        }
    }
}
