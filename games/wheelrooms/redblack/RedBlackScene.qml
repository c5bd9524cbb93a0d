// The Red & Black room: Red's hand and Black's hand of three cards either side of the countdown, over
// the two colours and the five bonus hands.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Tables
import Parlour.CardRooms
import Parlour.WheelRooms

Scene {
    id: scene

    objectName: "redBlackScene"

    RBManager {
        id: room
    }

    furniture: [
        RoomTable {
        },
        TableHeader {
            title: "Red & Black"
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
                    "title": "Red",
                    "centre": 380,
                    "first": 0,
                    "ink": Theme.loss
                }, {
                    "title": "Black",
                    "centre": 900,
                    "first": 3,
                    "ink": Theme.text
                }]

            delegate: Item {
                id: hand

                required property var modelData
                required property int index

                objectName: modelData.title.toLowerCase() + "Hand"
                x: modelData.centre - width / 2
                y: 126
                width: 230
                height: 164

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 0
                    text: hand.modelData.title
                    color: hand.modelData.ink
                    size: Theme.tabSize
                    weight: Font.ExtraBold
                }

                Repeater {
                    model: 3

                    delegate: PlayingCard {
                        required property int index
                        readonly property string dealt: room.faces[hand.modelData.first + index] ?? ""

                        objectName: "card" + (hand.modelData.first + index)
                        x: index * 74
                        y: 30
                        width: 82
                        code: dealt
                        faceUp: room.cardsUp && dealt !== ""
                        flipDuration: room.cardsUp ? 400 : 500
                    }
                }
            }
        }

        TimerRing {
            id: timer

            objectName: "timer"
            x: 640 - width / 2
            y: 188 - height / 2
            text: room.timertext
            value: room.timerShare
            urgent: Number(room.timertext) <= 5
        }

        Rectangle {
            anchors.horizontalCenter: timer.horizontalCenter
            y: 252
            width: 170
            height: 34
            radius: height / 2
            color: Theme.feltShade

            Label {
                objectName: "roundState"
                anchors.centerIn: parent
                text: room.chips.live ? "Place your bets" : "Bets closed"
                color: Theme.gold
                size: Theme.captionSize
                weight: Font.Bold
            }
        }

        Repeater {
            id: areas

            model: room.areas.rows

            delegate: PictureArea {
                required property int index
                required property string code

                objectName: ["red", "black", "pair", "colour", "sequence", "pureSequence", "set"][index]
                badge: "RedBlack/area-" + code
                x: 158 + index * 139.3
                y: 300
                width: 128
                height: 240
                onClicked: room.ClickedArea(index)
            }
        }

        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 546
            text: "Totals include simulated bets"
        }

        RoomCoins {
            anchors.fill: parent
            coins: room.coins
            ownPlace: footer.seat
            areas: areas
            seats: seats
            crowdPlace: crowd
            areaSide: 20
            areaTop: 96
            areaBottom: 70
            restingSize: 40
        }

        RoomBanner {
            source: room.banner
        }
    }
}
