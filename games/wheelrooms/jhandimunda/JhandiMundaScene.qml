// The Jhandi Munda room: the tray of six dice at the head of the table and the six symbols below it, on
// whose places the dice land.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Tables
import Parlour.CardRooms
import Parlour.WheelRooms

Scene {
    id: scene

    objectName: "jhandiMundaScene"

    JhandiMundaManager {
        id: room
    }

    furniture: [
        RoomTable {
        },
        TableHeader {
            title: "Jhandi Munda"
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

        TimerRing {
            id: timer

            objectName: "timer"
            x: 300 - width / 2
            y: 184 - height / 2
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
                text: room.betting ? "Place your bets" : "Bets closed"
                color: Theme.gold
                size: Theme.captionSize
                weight: Font.Bold
            }
        }

        Picture {
            id: tray

            objectName: "tray"
            x: 660 - width / 2
            y: 200 - height / 2
            width: 460
            height: 170
            name: "JhandiMunda/tray"
            Accessible.role: Accessible.Graphic
            Accessible.name: "Dice tray"
        }

        Repeater {
            id: areas

            model: room.areas.rows

            delegate: PictureArea {
                required property int index
                required property string code

                objectName: title.toLowerCase()
                badge: "JhandiMunda/symbol-" + code
                x: 158 + index * 162.8
                y: 300
                width: 150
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
            collectPlace: tray
            areaSide: 20
            areaTop: 96
            areaBottom: 70
            restingSize: 40
        }

        Repeater {
            model: room.dice

            delegate: SymbolDie {
                required property int index
                required property int symbol
                required property int area
                required property int place
                required property bool shown
                readonly property Item resting: area >= 0 ? areas.itemAt(area) : null
                readonly property point spot: resting ? resting.mapToItem(table, 14 + (place % 3) * 42, 92 + Math.floor(place / 3) * 44) : Qt.point(0, 0)

                objectName: "die" + index
                x: resting ? spot.x : tray.x + 74 + index * 54
                y: resting ? spot.y : tray.y + 62
                size: resting ? 40 : 50
                face: symbol > 0 ? symbol : index + 1
                rolling: room.rolling
                visible: shown
                landed: area >= 0
            }
        }

        RoomBanner {
            source: room.banner
        }
    }
}
