// The Car Roulette room: the race track with its ring of lamps at the left, the countdown in its infield,
// and the eight makes in two rows at the right.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Tables
import Parlour.CardRooms
import Parlour.WheelRooms

Scene {
    id: scene

    objectName: "carRouletteScene"

    CarRouletteManager {
        id: room
    }

    furniture: [
        RoomTable {
        },
        TableHeader {
            title: "Car Roulette"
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
            x: 330
            y: 20
            history: room.history
        }

        CrowdMarker {
            id: crowd

            x: 1036
            y: 18
            active: room.crowd.active
        }

        RaceTrack {
            id: track

            objectName: "ring"
            x: 152
            y: 118
            scale: 0.91
            transformOrigin: Item.TopLeft
            picture: "CarRoulette/track"
            glow: "CarRoulette/light"
            count: room.ringLights
            lit: room.currentIndex
            carShown: room.carShown
            stopAt: room.stopCar
            races: room.races
        }

        TimerRing {
            id: timer

            objectName: "timer"
            x: track.x + track.width * track.scale / 2 - width / 2
            y: track.y + track.height * track.scale / 2 - height / 2 - 30
            visible: room.timerShown
            text: room.timertext
            value: room.timerShare
            urgent: Number(room.timertext) <= 5
        }

        Picture {
            objectName: room.PlacebetAni ? "goLights" : "stopLights"
            anchors.centerIn: timer
            width: 70
            height: 150
            visible: room.PlacebetAni || room.stopbetAni
            name: room.PlacebetAni ? "CarRoulette/go" : "CarRoulette/stop"
            Accessible.role: Accessible.Graphic
            Accessible.name: room.PlacebetAni ? "Bets open" : "Bets closed"
        }

        Rectangle {
            anchors.horizontalCenter: timer.horizontalCenter
            y: timer.y + timer.height + 14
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

                objectName: title.toLowerCase()
                badge: "CarRoulette/make-" + code
                x: 540 + (index % 4) * 148
                y: 116 + Math.floor(index / 4) * 212
                width: 140
                height: 204
                onClicked: room.ClickedArea(index)
            }
        }

        Caption {
            x: 540
            width: 584
            horizontalAlignment: Text.AlignHCenter
            y: 530
            text: "Totals include simulated bets"
        }

        RoomCoins {
            anchors.fill: parent
            coins: room.coins
            ownPlace: footer.seat
            areas: areas
            seats: seats
            crowdPlace: crowd
            collectPlace: room.collectAt >= 0 ? track.lamp(room.collectAt) : timer
            areaSide: 22
            areaTop: 98
            areaBottom: 68
            restingSize: 38
        }
    }
}
