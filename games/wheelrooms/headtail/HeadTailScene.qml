// The Head & Tail room: the coin that is tossed in the middle of the table, the two faces beside it, and
// Head and Tail below.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Tables
import Parlour.CardRooms
import Parlour.WheelRooms

Scene {
    id: scene

    objectName: "headTailScene"

    HTManager {
        id: room
    }

    furniture: [
        RoomTable {
        },
        TableHeader {
            title: "Head & Tail"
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
                    "face": "HeadTail/head",
                    "x": 290,
                    "side": 0
                }, {
                    "face": "HeadTail/tail",
                    "x": 990,
                    "side": 1
                }]

            delegate: Picture {
                required property var modelData

                x: modelData.x - width / 2
                y: 196 - height / 2
                width: 120
                height: 120
                name: modelData.face
                scale: areas.itemAt(modelData.side)?.lit ? 1.1 : 1

                Behavior on scale  {
                    NumberAnimation {
                        duration: Theme.quick
                    }
                }
            }
        }

        TimerRing {
            id: timer

            objectName: "timer"
            x: 470 - width / 2
            y: 186 - height / 2
            text: room.timertext
            value: room.timerShare
            urgent: Number(room.timertext) <= 5
        }

        Rectangle {
            anchors.horizontalCenter: timer.horizontalCenter
            y: 250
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

        Picture {
            x: 640 - width / 2
            y: 262
            width: 160
            height: 48
            name: "HeadTail/shadow"
            scale: 1 - toss.lift / 180
            opacity: 0.9 - toss.lift / 200
        }

        TossedCoin {
            id: toss

            objectName: "tossedCoin"
            x: 640 - width / 2
            y: 132
            phase: room.toss
            headUp: room.headUp
        }

        Title {
            objectName: "landed"
            x: 810 - width / 2
            y: 160
            visible: room.toss === 2
            text: room.headUp ? "Head" : "Tail"
            size: Theme.titleSize
        }

        Repeater {
            id: areas

            model: room.areas.rows

            delegate: BetArea {
                required property int index
                required property string code

                objectName: index === 0 ? "head" : "tail"
                x: 158 + index * 492
                y: 316
                width: 472
                height: 222
                onClicked: index === 0 ? room.ClickedHead() : room.ClickedTail()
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
            collectPlace: toss
        }

        RoomBanner {
            source: room.banner
        }
    }
}
