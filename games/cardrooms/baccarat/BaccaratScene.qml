// The Baccarat room: three card places for each hand about the timer, over the pairs, Player, Tie and
// Banker.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Tables
import Parlour.CardRooms

Scene {
    id: scene

    objectName: "baccaratScene"

    BaccaratManager {
        id: room
    }

    furniture: [
        RoomTable {
        },
        TableHeader {
            title: "Baccarat"
            onBackClicked: room.Disconnect()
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
                    "name": "player",
                    "title": "Player",
                    "x": 262
                }, {
                    "name": "banker",
                    "title": "Banker",
                    "x": 760
                }]

            delegate: Item {
                id: hand

                required property int index
                required property var modelData
                readonly property var cards: index === 0 ? room.playerCards : room.bankerCards

                x: modelData.x
                y: 132
                width: 258
                height: 150

                Caption {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 122
                    text: hand.modelData.title
                    color: Theme.gold
                }

                Row {
                    spacing: 9

                    Repeater {
                        model: 3

                        delegate: Item {
                            required property int index
                            readonly property string code: hand.cards[index] ?? ""

                            width: 80
                            height: 111

                            Picture {
                                anchors.centerIn: parent
                                visible: room.cardsUp && parent.code === ""
                                name: "cards/card-slot"
                                scale: 80 / 120
                            }

                            PlayingCard {
                                objectName: hand.modelData.name + "Card" + parent.index
                                width: 80
                                visible: !room.cardsUp || parent.code !== ""
                                code: parent.code
                                faceUp: room.cardsUp && parent.code !== ""
                                flipDuration: 500
                            }
                        }
                    }
                }
            }
        }

        Picture {
            anchors.centerIn: timer
            name: "Baccarat/emblem"
            opacity: 0.9
        }

        TimerRing {
            id: timer

            objectName: "timer"
            x: 640 - width / 2
            y: 152
            text: room.timertext
            value: room.timerShare
            urgent: Number(room.timertext) <= 5
        }

        Repeater {
            id: areas

            model: room.areas.rows

            delegate: BetArea {
                required property int index
                required property string code

                objectName: ["playerPair", "player", "tie", "banker", "bankerPair"][index]
                x: [158, 324, 560, 736, 972][index]
                y: 306
                width: [150, 220, 160, 220, 150][index]
                height: 240
                onClicked: [room.ClickedPPair, room.ClickedPlayer, room.ClickedTie, room.ClickedBanker, room.ClickedBPair][index]()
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
}
