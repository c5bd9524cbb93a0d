// The colour wheel table: the wheel at the left, the three colours and the ten numbers at the right.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Tables
import Parlour.CardRooms
import Parlour.Colour

Scene {
    id: scene

    objectName: "colourWheelScene"

    ColorPredicationManager {
        id: room
    }

    furniture: [
        RoomTable {
        },
        TableHeader {
            title: "Colour Prediction"
            onBackClicked: room.Disconnect()

            RoundButton {
                objectName: "history"
                glyph: "list"
                text: "Winning history"
                onClicked: room.showhistory()
            }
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

        ColourWheel {
            id: wheel

            x: 150
            y: 126
            width: 400
            height: 400
            scale: 400 / 480
            winning: room.winning
            spins: room.spins
            highlighted: room.highlighted
        }

        TimerRing {
            id: timer

            objectName: "timer"
            anchors.centerIn: wheel
            size: 112
            text: room.timertext
            value: room.timerShare
            urgent: Number(room.timertext) <= 5
        }

        Rectangle {
            anchors.horizontalCenter: wheel.horizontalCenter
            y: 534
            width: 220
            height: 36
            radius: height / 2
            color: Theme.feltShade

            Label {
                objectName: "bettingState"
                anchors.centerIn: parent
                text: room.betting ? "Place your bets" : "Bets closed"
                color: Theme.gold
                size: Theme.captionSize
                weight: Font.Bold
            }
        }

        Repeater {
            id: areas

            model: room.areas.rows

            delegate: ColourArea {
                required property int index
                required property string code
                readonly property bool colour: index >= 10

                objectName: "area" + code
                x: colour ? 600 + (index - 10) * 212 : 600 + (index % 5) * 126
                y: colour ? 136 : 296 + Math.floor(index / 5) * 140
                width: colour ? 196 : 114
                height: colour ? 140 : 126
                onClicked: room.placebet(code)
            }
        }

        RoomCoins {
            anchors.fill: parent
            coins: room.coins
            ownPlace: footer.seat
            areas: areas
            areaSide: 16
            areaTop: 18
            areaBottom: 18
            restingSize: 40
        }

        RoomBanner {
            source: room.banner
        }
    }

    Later {
        when: room.historyShown
        PopUp {
            objectName: "historyPanel"
            shown: room.historyShown
            title: "Winning history"
            panelWidth: 760
            onCloseRequested: room.hidehistory()

            Flow {
                width: 696
                spacing: Theme.gridGap

                Repeater {
                    model: room.past

                    delegate: Item {
                        required property int index
                        required property string number

                        width: 72
                        height: 72

                        Picture {
                            objectName: "past" + parent.index
                            anchors.centerIn: parent
                            name: "ColourWheel/ball" + parent.number
                            Accessible.name: parent.number
                        }
                    }
                }
            }

            Caption {
                y: 190
                text: "Newest first. 0 is red and violet, 5 is green and violet."
            }
        }
    }
}
