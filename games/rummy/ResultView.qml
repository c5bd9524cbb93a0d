// The result of a finished game: each player's cards as declared, their score and win, the wild joker,
pragma ComponentBehavior: Bound
// and the countdown to the next game or the series' closing message.
import QtQuick
import Parlour.Kit
import Parlour.Tables
import Parlour.Rummy

PopUp {
    id: view

    required property RummyTable table

    objectName: "resultView"
    shown: table.resultShown
    title: "Result"
    panelWidth: 1240
    closable: table.closing
    onCloseRequested: view.table.closeResult()

    header: Row {
        spacing: Theme.tightGap

        Caption {
            anchors.verticalCenter: parent.verticalCenter
            text: "Joker"
        }

        PlayingCard {
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            visible: view.table.resultJoker !== ""
            code: view.table.resultJoker
            wild: true
        }
    }

    Column {
        width: parent.width
        spacing: Theme.tightGap

        Repeater {
            model: view.table.results

            delegate: Rectangle {
                id: row

                required property int index
                required property string userId
                required property string name
                required property string score
                required property string win
                required property string extra
                required property string status
                required property var cards
                required property bool backs

                objectName: "resultRow" + index
                width: parent.width
                height: 92
                radius: Theme.rowRadius
                color: status === "Winner" ? Theme.success : Theme.row
                border.color: status === "Winner" ? Theme.successLine : Theme.line
                border.width: Theme.border
                Accessible.role: Accessible.Row
                Accessible.name: name + " " + status

                Column {
                    x: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    width: 200

                    Label {
                        width: parent.width
                        text: row.name
                        weight: Font.Bold
                    }

                    Tag {
                        objectName: "resultStatus" + row.index
                        text: row.status
                        kind: row.status === "Winner" ? "green" : row.status === "Dropped" ? "red" : "grey"
                    }
                }

                Row {
                    x: 230
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: -14

                    Repeater {
                        model: row.backs ? 10 : row.cards

                        delegate: Item {
                            required property var modelData

                            readonly property bool gap: modelData === "Empty"

                            width: gap ? 30 : 50
                            height: 70

                            PlayingCard {
                                width: 50
                                visible: !parent.gap
                                faceUp: !row.backs
                                code: row.backs ? "" : parent.modelData
                                wild: !row.backs && view.table.isWild(parent.modelData)
                                flipDuration: 0
                            }
                        }
                    }
                }

                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.popUpPadding

                    Column {
                        Caption {
                            text: "Score"
                        }

                        Label {
                            objectName: "resultScore" + row.index
                            text: row.score
                            size: Theme.buttonSize
                        }
                    }

                    Column {
                        width: 130

                        Caption {
                            text: "Won"
                        }

                        Amount {
                            width: parent.width
                            height: 34
                            text: row.win
                        }
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: 72

            Title {
                objectName: "countdownText"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width)
                text: view.table.countdownText
                size: Theme.titleSize
            }
        }

        Button {
            objectName: "leaveTable"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: view.table.closing
            width: 260
            kind: "indigo"
            text: "Leave table"
            onClicked: view.table.leave()
        }
    }
}
