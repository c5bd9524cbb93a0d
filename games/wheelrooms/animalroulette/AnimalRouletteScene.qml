// The Animal Roulette room: the ring of lights at the left, with the countdown at its heart, and the eight
// animals in two rows at the right.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Tables
import Parlour.CardRooms
import Parlour.WheelRooms

Scene {
    id: scene

    objectName: "animalRouletteScene"

    AnimalRoulletManager {
        id: room
    }

    furniture: [
        RoomTable {
        },
        TableHeader {
            title: "Animal Roulette"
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

        LightRing {
            id: ring

            objectName: "ring"
            x: 154
            y: 130
            scale: 0.84
            transformOrigin: Item.TopLeft
            picture: "AnimalRoulette/ring"
            glow: "AnimalRoulette/light"
            count: room.ringLights
            lit: room.currentIndex
        }

        TimerRing {
            id: timer

            objectName: "timer"
            x: ring.x + ring.width * ring.scale / 2 - width / 2
            y: ring.y + ring.height * ring.scale / 2 - height / 2 - 22
            text: room.timertext
            value: room.timerShare
            urgent: Number(room.timertext) <= 5
        }

        Rectangle {
            anchors.horizontalCenter: timer.horizontalCenter
            y: timer.y + timer.height + 8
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
                badge: "AnimalRoulette/animal-" + code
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
            collectPlace: room.collectAt >= 0 ? ring.lamp(room.collectAt) : timer
            areaSide: 22
            areaTop: 98
            areaBottom: 68
            restingSize: 38
        }

        RoomBanner {
            source: room.banner
        }
    }
}
