// The Seven Up Down room: the dice jar on its plate beside the timer, over Down, Seven and Up.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Tables
import Parlour.CardRooms

Scene {
    id: scene

    objectName: "sevenUpDownScene"

    SevenUpDownManager {
        id: room
    }

    furniture: [
        RoomTable {
        },
        TableHeader {
            title: "Seven Up Down"
            titleWidth: 300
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

        Picture {
            id: plate

            x: 640 - width / 2
            y: 256 - height / 2
            name: "SevenUpDown/plate"
        }

        Row {
            anchors.centerIn: plate
            anchors.verticalCenterOffset: -14
            spacing: 8
            visible: room.jar === 3 && room.winner > 0

            Die {
                objectName: "die1"
                value: room.die1
                size: 56
            }

            Die {
                objectName: "die2"
                value: room.die2
                size: 56
            }
        }

        Picture {
            id: jar

            objectName: "jar"
            x: 640 - width / 2 + (room.jar === 3 ? 170 : 0)
            y: 200 - height / 2 + (room.jar === 1 ? -24 : room.jar === 3 ? -6 : 0)
            name: "SevenUpDown/jar"
            Accessible.role: Accessible.Graphic
            Accessible.name: "Dice jar"

            Behavior on x  {
                NumberAnimation {
                    duration: 500
                    easing.type: Easing.InOutQuad
                }
            }

            Behavior on y  {
                NumberAnimation {
                    duration: 500
                    easing.type: Easing.InOutQuad
                }
            }

            SequentialAnimation on rotation  {
                running: room.jar === 2
                loops: Animation.Infinite
                onRunningChanged: if (!running)
                    jar.rotation = 0

                NumberAnimation {
                    to: 9
                    duration: 90
                }

                NumberAnimation {
                    to: -9
                    duration: 180
                }

                NumberAnimation {
                    to: 0
                    duration: 90
                }
            }
        }

        Title {
            objectName: "total"
            anchors.horizontalCenter: plate.horizontalCenter
            y: 140
            visible: room.jar === 3 && room.winner > 0
            text: room.winner
            size: Theme.totalSize
        }

        TimerRing {
            id: timer

            objectName: "timer"
            x: 330
            y: 196 - height / 2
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

                objectName: ["down", "seven", "up"][index]
                title: ["Down 2-6", "Seven", "Up 8-12"][index]
                x: [158, 528, 766][index]
                y: 306
                width: index === 1 ? 224 : 356
                height: 240
                onClicked: [room.ClickedSeveDown, room.ClickedTie, room.ClickedSevenUp][index]()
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
        }

        RoomBanner {
            source: room.banner
        }
    }
}
