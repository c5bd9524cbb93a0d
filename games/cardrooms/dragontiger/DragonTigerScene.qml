// The Dragon Tiger room: a card each for Dragon and Tiger about the timer, over three bet areas.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Tables
import Parlour.CardRooms

Scene {
    id: scene

    objectName: "dragonTigerScene"

    DragonTigerManager {
        id: room
    }

    furniture: [
        RoomTable {
        },
        TableHeader {
            title: "Dragon Tiger"
            onBackClicked: room.Disconnect()

            RoundButton {
                objectName: "statistics"
                glyph: "chart"
                text: "Statistics"
                onClicked: room.ShowHistoryPrediction()
            }
        }
    ]

    safeFurniture: [
        RoomSeats {
            id: seats

            seats: room.seats
        },
        RoomFooter {
            id: footer

            y: 608
            player: room.player
            chips: room.chips
            areas: room.areas
        }
    ]

    Item {
        id: table

        anchors.fill: scene.safe

        HistoryBeads {
            x: 302
            y: 20
            history: room.history
        }

        CrowdMarker {
            id: crowd

            x: 1036
            y: 18
            active: room.crowd.active
        }

        Repeater {
            model: [{
                    "name": "dragon",
                    "badge": "DragonTiger/dragon",
                    "area": 0,
                    "medal": 310,
                    "card": 470
                }, {
                    "name": "tiger",
                    "badge": "DragonTiger/tiger",
                    "area": 2,
                    "medal": 970,
                    "card": 810
                }]

            delegate: Item {
                required property int index
                required property var modelData
                readonly property bool won: room.winner === modelData.area

                anchors.fill: parent

                Rectangle {
                    x: Math.min(parent.modelData.medal, parent.modelData.card)
                    y: 212
                    width: 160
                    height: 3
                    color: Theme.gold
                    opacity: 0.6
                }

                Picture {
                    x: parent.modelData.medal - 75
                    y: 214 - 75
                    name: parent.modelData.badge
                    scale: parent.won ? 1.1 : 1

                    Behavior on scale  {
                        NumberAnimation {
                            duration: Theme.smooth
                            easing.type: Easing.OutBack
                        }
                    }
                }

                Tag {
                    x: parent.modelData.medal - width / 2
                    y: 268
                    visible: parent.won
                    text: "Winner"
                    kind: "gold"
                }

                PlayingCard {
                    objectName: parent.modelData.name + "Card"
                    x: parent.modelData.card - 51
                    y: 214 - 70
                    width: 102
                    code: room.finalCards[parent.index] ?? ""
                    faceUp: room.cardsUp && code !== ""
                    flipDuration: 800
                }
            }
        }

        TimerRing {
            id: timer

            objectName: "timer"
            x: 640 - width / 2
            y: 196 - height / 2
            text: room.timertext
            value: room.timerShare
            urgent: Number(room.timertext) <= 5
        }

        Rectangle {
            x: 544
            y: 260
            width: 192
            height: 34
            radius: height / 2
            color: Theme.feltShade

            Label {
                objectName: "roundState"
                anchors.centerIn: parent
                text: room.winner >= 0 ? ["Dragon wins", "Tie", "Tiger wins"][room.winner] : room.chips.live ? "Place your bets" : "Bets closed"
                color: Theme.gold
                size: Theme.captionSize
                weight: Font.Bold
            }
        }

        Repeater {
            id: areas

            model: room.areas.rows

            delegate: BetArea {
                required property int index
                required property string code

                objectName: ["dragon", "tie", "tiger"][index]
                x: [158, 528, 766][index]
                y: 306
                width: index === 1 ? 224 : 356
                height: 240
                onClicked: code === "0" ? room.ClickedDragon() : code === "1" ? room.ClickedTiger() : room.ClickedTie()
            }
        }

        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 548
            text: "Totals include simulated bets"
        }

        RoomCoins {
            anchors.fill: parent
            coins: room.coins
            ownPlace: footer.seat
            areas: areas
            seats: seats
            crowdPlace: crowd
            collectPlace: timer
        }

        RoomBanner {
            source: room.banner
        }
    }

    Later {
        when: room.statsShown
        PopUp {
            objectName: "statisticsPanel"
            shown: room.statsShown
            title: "Statistics"
            panelWidth: 640
            panelHeight: 340
            onCloseRequested: room.hideStats()

            Column {
                anchors.centerIn: parent
                spacing: Theme.gap
                width: 520

                Item {
                    width: parent.width
                    height: 24

                    ProgressBar {
                        anchors.fill: parent
                        value: (room.dragonShare + room.tieShare) / 100
                        kind: "green"
                    }

                    ProgressBar {
                        anchors.fill: parent
                        value: room.dragonShare / 100
                    }
                }

                Row {
                    width: parent.width

                    Amount {
                        objectName: "dragonShare"
                        width: parent.width / 3
                        text: "Dragon " + room.dragonShare + "%"
                    }

                    Amount {
                        objectName: "tieShare"
                        width: parent.width / 3
                        horizontalAlignment: Text.AlignHCenter
                        text: "Tie " + room.tieShare + "%"
                    }

                    Amount {
                        objectName: "tigerShare"
                        width: parent.width / 3
                        horizontalAlignment: Text.AlignRight
                        text: "Tiger " + (100 - room.dragonShare - room.tieShare) + "%"
                    }
                }

                Caption {
                    text: "Over the last 20 rounds"
                }
            }
        }
    }
}
