// The Andar Bahar room: the main card and the two lanes of dealt cards above the Andar and Bahar areas.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Tables
import Parlour.CardRooms

Scene {
    id: scene

    objectName: "andarBaharScene"

    AndarBaharManager {
        id: room
    }

    furniture: [
        RoomTable {
        },
        TableHeader {
            id: header

            title: "Andar Bahar"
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

        // The cards alternate between the lanes. A short deal is spread out so that every index shows, and a long
        // one overlaps more as its lane of 610 fills.
        readonly property int perLane: Math.ceil(dealtCards.count / 2)
        readonly property real laneStep: Math.min(40, (610 - 78 - 50 - 8) / Math.max(1, perLane - 1))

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

        PlayingCard {
            id: mainCard

            objectName: "mainCard"
            x: 168
            y: 136
            width: 96
            code: room.maincard
            faceUp: room.maincardFaceUp && room.maincard !== ""
            visible: room.maincard !== ""
        }

        Picture {
            anchors.centerIn: mainCard
            visible: room.maincard === ""
            name: "cards/card-slot"
            scale: 0.8
        }

        Caption {
            anchors.horizontalCenter: mainCard.horizontalCenter
            y: 270
            text: "Main card"
            color: Theme.gold
        }

        Repeater {
            id: lanes

            model: [{
                    "title": "Andar",
                    "badge": "AndarBahar/andar"
                }, {
                    "title": "Bahar",
                    "badge": "AndarBahar/bahar"
                }]

            delegate: Item {
                required property int index
                required property var modelData

                x: 300
                y: 124 + index * 88
                width: 610
                height: 84

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.rowRadius
                    color: Theme.feltShade
                    opacity: 0.5
                    border.color: room.blinking === parent.index ? Theme.gold : Theme.line
                    border.width: room.blinking === parent.index ? Theme.selectedBorder : 1.5
                }

                Picture {
                    x: 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: 72
                    height: 72
                    name: parent.modelData.badge
                }
            }
        }

        Repeater {
            id: dealtCards

            model: room.dealt

            delegate: Item {
                id: dealtCard

                required property int index
                required property string code
                required property int side
                readonly property Item lane: lanes.itemAt(side)
                readonly property real restX: lane ? lane.x + 78 + Math.floor(index / 2) * table.laneStep : 0
                readonly property real restY: lane ? lane.y + 8 : 0
                // 1 at the main card and 0 at rest; the rest follows the lane as it closes up.
                property real travel: 0

                x: restX + travel * (mainCard.x + 23 - restX)
                y: restY + travel * (mainCard.y + 30 - restY)
                width: 50
                height: face.height
                z: index
                Component.onCompleted: deal.start()

                PlayingCard {
                    id: face

                    objectName: "dealt" + dealtCard.index
                    width: parent.width
                    code: dealtCard.code
                    flipDuration: 0
                }

                NumberAnimation {
                    id: deal

                    target: dealtCard
                    property: "travel"
                    from: 1
                    to: 0
                    duration: 200
                    easing.type: Easing.OutCubic
                }
            }
        }

        TimerRing {
            id: timer

            objectName: "timer"
            x: 960
            y: 126
            text: room.timertext
            value: room.timerShare
            urgent: Number(room.timertext) <= 5
        }

        Rectangle {
            anchors.horizontalCenter: timer.horizontalCenter
            y: 250
            width: 200
            height: 34
            radius: height / 2
            color: Theme.feltShade

            Label {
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

            delegate: BetArea {
                required property int index
                required property string code

                objectName: index === 0 ? "andar" : "bahar"
                x: 158 + index * 492
                y: 302
                width: 472
                height: 240
                onClicked: index === 0 ? room.ClickedAndar() : room.ClickedBahar()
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

                Row {
                    width: parent.width

                    Label {
                        width: parent.width / 2
                        text: "Andar " + room.andarint
                        size: Theme.tileSize
                        weight: Font.ExtraBold
                    }

                    Label {
                        width: parent.width / 2
                        horizontalAlignment: Text.AlignRight
                        text: "Bahar " + room.baharint
                        size: Theme.tileSize
                        weight: Font.ExtraBold
                    }
                }

                ProgressBar {
                    width: parent.width
                    height: 24
                    value: room.andarShare / 100
                }

                Row {
                    width: parent.width

                    Amount {
                        objectName: "andarShare"
                        width: parent.width / 2
                        text: room.andarShare + "%"
                    }

                    Amount {
                        objectName: "baharShare"
                        width: parent.width / 2
                        horizontalAlignment: Text.AlignRight
                        text: (100 - room.andarShare) + "%"
                    }
                }

                Caption {
                    text: "Over the last 20 rounds"
                }
            }
        }
    }
}
