// The Andar Bahar Plus room: the main card's reel between the Andar and Bahar cards, over two side areas,
// thirteen ranks, and the colours, suits and rank groups.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Tables
import Parlour.CardRooms

Scene {
    id: scene

    objectName: "andarBaharPlusScene"

    AndarBaharPlusManager {
        id: room
    }

    furniture: [
        RoomTable {
        },
        TableHeader {
            title: "Andar Bahar Plus"
            titleWidth: 300
            onBackClicked: room.Disconnect()
        }
    ]

    safeFurniture: RoomFooter {
        id: footer

        y: 608
        player: room.player
        chips: room.chips
        areas: room.areas
    }

    Item {
        id: table

        anchors.fill: scene.safe

        HistoryBeads {
            x: 302
            y: 20
            history: room.history
        }

        Repeater {
            model: [{
                    "title": "Andar",
                    "badge": "AndarBaharPlus/andar",
                    "x": 300
                }, {
                    "title": "Bahar",
                    "badge": "AndarBaharPlus/bahar",
                    "x": 836
                }]

            delegate: Item {
                required property int index
                required property var modelData
                readonly property string code: index === 0 ? room.andarCard : room.baharCard

                x: modelData.x
                y: 134
                width: 200
                height: 120

                Picture {
                    x: parent.index === 0 ? -40 : 110
                    anchors.verticalCenter: parent.verticalCenter
                    width: 120
                    height: 120
                    name: parent.modelData.badge
                }

                Picture {
                    x: parent.index === 0 ? 96 : 0
                    anchors.verticalCenter: parent.verticalCenter
                    name: "cards/card-slot"
                    scale: 0.7
                    visible: parent.code === ""
                }

                PlayingCard {
                    objectName: parent.index === 0 ? "andarCard" : "baharCard"
                    x: parent.index === 0 ? 110 : 14
                    y: 2
                    width: 84
                    visible: parent.code !== ""
                    code: parent.code
                }
            }
        }

        Item {
            id: reel

            objectName: "mainReel"
            x: 538
            y: 132
            width: 84
            height: 120
            clip: true

            property real offset

            Column {
                y: reel.spinning ? reel.offset - 120 : 2
                spacing: 4

                Repeater {
                    model: 3

                    delegate: PlayingCard {
                        required property int index

                        width: 84
                        flipDuration: 0
                        code: index === 1 || !room.spinning ? room.maincard : ["rs9", "bpk"][index / 2]
                        faceUp: room.maincard !== ""
                    }
                }
            }

            readonly property bool spinning: room.spinning

            NumberAnimation on offset  {
                running: room.spinning
                from: 0
                to: 124
                duration: 67
                loops: Animation.Infinite
            }
        }

        Caption {
            objectName: "roundState"
            anchors.horizontalCenter: reel.horizontalCenter
            y: 256
            text: room.showwaitanim && !room.StartGame ? "wait for next round" : "Main card"
            color: Theme.gold
        }

        TimerRing {
            id: timer

            objectName: "timer"
            x: 660
            y: 136
            text: room.timer_text
            value: room.timerFillController.fill
            urgent: room.timerFillController.red
        }

        Label {
            objectName: "winAmount"
            anchors.horizontalCenter: timer.horizontalCenter
            y: 244
            visible: room.UserWinAmount !== "" && room.UserWinAmount !== "0.00"
            text: "Won " + room.UserWinAmount
            color: Theme.win
            weight: Font.ExtraBold
        }

        Repeater {
            id: areas

            model: room.areas.rows

            delegate: SideBet {
                required property int index
                required property string code
                readonly property var names: ["anadr-btn", "bahar-btn", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a", "red-cards", "black-cards", "heart", "spade", "diamond", "club", "ato6", "7ranks", "8tok"]

                objectName: names[index]
                x: index < 2 ? 72 + index * 576 : index < 15 ? 72 + (index - 2) * 88 : 73 + (index - 15) * 127
                y: index < 2 ? 284 : index < 15 ? 374 : 458
                width: index < 2 ? 560 : index < 15 ? 80 : 118
                height: index < 2 ? 82 : 76
                pip: index >= 17 && index <= 20 ? "cards/" + ["hearts", "spades", "diamonds", "clubs"][index - 17] : ""
                enabled: room.StartGame
                onClicked: room.OnBetButtonClick(names[index])
            }
        }

        RoomCoins {
            anchors.fill: parent
            coins: room.coins
            ownPlace: footer.seat
            areas: areas
            restingSize: 30
            areaSide: 10
            areaTop: 10
            areaBottom: 10
        }

        RoomBanner {
            source: room.banner
        }
    }
}
