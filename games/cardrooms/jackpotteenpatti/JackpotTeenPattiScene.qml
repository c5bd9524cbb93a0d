// The Jackpot Teen Patti room: the round's three cards beside the timer, over the six hands.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Tables
import Parlour.CardRooms

Scene {
    id: scene

    objectName: "jackpotTeenPattiScene"

    JPTSocketManager {
        id: room
    }

    furniture: [
        RoomTable {
        },
        TableHeader {
            title: "Jackpot Teen Patti"
            titleWidth: 320
            onBackClicked: room.CALL_Leave_table()
        }
    ]

    safeFurniture: RoomFooter {
        y: 608
        player: room.player
        chips: room.chips
        areas: room.areas
    }

    Item {
        id: table

        anchors.fill: scene.safe

        HistoryBeads {
            x: 342
            y: 20
            span: 636
            history: room.history
        }

        Picture {
            x: 300
            y: 214 - height / 2
            name: "JackpotTeenPatti/emblem"
        }

        Row {
            x: 480
            y: 140
            spacing: 14

            Repeater {
                model: 3

                delegate: PlayingCard {
                    required property int index
                    readonly property string face: room.cardsSpriteList[index] ?? ""

                    objectName: "card" + index
                    width: 96
                    code: face
                    faceUp: room.cardsUp && face !== ""
                    flipDuration: 300
                }
            }
        }

        TimerRing {
            id: timer

            objectName: "timer"
            x: 880
            y: 214 - height / 2
            text: room.timertext
            value: room.timerShare
            urgent: Number(room.timertext) <= 5
        }

        Repeater {
            id: areas

            model: room.areas.rows

            delegate: BetArea {
                id: hand

                required property int index
                required property string code

                objectName: ["high", "pair", "color", "seq", "pureSeq", "set"][index]
                x: 24 + index * 208
                y: 306
                width: 192
                height: 240
                onClicked: {
                    room.placebetanim(Number(code));
                    room.PlaceBet(Number(code));
                }

                // A hand of the type, to show what the area is for.
                Row {
                    anchors.centerIn: hand.pile
                    spacing: -14

                    Repeater {
                        model: [["bpk", "rs9", "bl4"], ["rp8", "rs8", "blk"], ["rp2", "rp7", "rpj"], ["bp4", "rs5", "bl6"], ["rs9", "rs10", "rsj"], ["bpa", "rpa", "bla"]][hand.index]

                        delegate: PlayingCard {
                            required property int index
                            required property string modelData

                            width: 50
                            code: modelData
                            flipDuration: 0
                            rotation: (index - 1) * 8
                            Accessible.ignored: true
                        }
                    }
                }

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.panelRadius
                    color: "transparent"
                    border.color: Theme.gold
                    border.width: Theme.selectedBorder
                    visible: room.putbetanim === hand.index

                    SequentialAnimation on opacity  {
                        running: room.putbetanim === hand.index
                        loops: 2

                        NumberAnimation {
                            from: 0
                            to: 1
                            duration: 180
                        }

                        NumberAnimation {
                            to: 0
                            duration: 320
                        }
                    }
                }
            }
        }

        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 548
            text: "Totals include simulated bets"
        }

        RoomBanner {
            source: room.banner
        }
    }
}
