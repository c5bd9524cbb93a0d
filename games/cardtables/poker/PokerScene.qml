// The poker table: up to nine players around the felt, the five middle places and the pot, the player's
// two cards and moves at the foot.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Tables
import Parlour.CardTables

Scene {
    id: scene

    readonly property PokerGameSocketManager table: manager
    // Where the other seats sit, in the safe area, clockwise from the left; seat 0 is at the foot. The first at the
    // top stays clear of the title and the hand's name beneath it, which on a 16:9 screen start further in.
    readonly property real topLead: Math.max(0, Theme.edgeGap + Theme.target + Theme.gap - safe.x)
    readonly property var places: [Qt.point(0, 612), Qt.point(8, 430), Qt.point(8, 220), Qt.point(216 + topLead, 40), Qt.point(Math.max(522, 468 + topLead), 24), Qt.point(874, 40), Qt.point(1036, 220), Qt.point(1036, 430), Qt.point(770, 496)]

    objectName: "pokerScene"

    PokerGameSocketManager {
        id: manager
    }

    SoundMaster {
    }

    OvalTable {
        anchors.verticalCenterOffset: 30
    }

    Item {
        id: layer

        anchors.fill: scene.safe
    }

    TableHeader {
        title: "Poker"
        subtitle: manager.typetext
        onBackClicked: manager.CALL_Leave_table()
    }

    // The middle: five places and the pot above them
    Row {
        id: middle

        objectName: "middleCards"
        parent: layer
        anchors.horizontalCenter: parent.horizontalCenter
        y: 250
        spacing: Theme.tightGap

        Repeater {
            model: 5

            delegate: Item {
                id: place

                required property int index
                readonly property string code: manager.middlecards[index] ?? ""

                width: 96
                height: 133

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.cardRadius
                    color: Theme.feltShade
                    border.color: Theme.line
                    border.width: Theme.border
                    opacity: 0.6
                }

                PlayingCard {
                    id: card

                    objectName: "middle" + place.index
                    width: parent.width
                    visible: place.code !== ""
                    code: place.code
                    faceUp: place.code !== ""
                    transform: Translate {
                        id: shift
                    }
                }

                SequentialAnimation {
                    id: arrive

                    PauseAnimation {
                        duration: 0
                    }
                    NumberAnimation {
                        target: shift
                        property: "y"
                        from: -260
                        to: 0
                        duration: 420
                        easing.type: Easing.OutCubic
                    }
                }

                Connections {
                    function onMiddleOpened(first, last) {
                        if (place.index >= first && place.index <= last) {
                            arrive.animations[0].duration = 150 * (place.index - first);
                            arrive.restart();
                        }
                    }

                    target: manager
                }
            }
        }
    }

    Plate {
        parent: layer
        anchors.horizontalCenter: parent.horizontalCenter
        y: 180
        width: 300
        height: 56
        visible: manager.totalbet
        Accessible.role: Accessible.StaticText
        Accessible.name: manager.potText

        Row {
            anchors.centerIn: parent
            spacing: Theme.tightGap

            Coin {
                size: 32
                anchors.verticalCenter: parent.verticalCenter
            }

            Label {
                objectName: "potText"
                anchors.verticalCenter: parent.verticalCenter
                text: manager.potText
                weight: Font.Bold
            }
        }
    }

    // The players
    Item {
        parent: layer
        anchors.fill: parent

        Repeater {
            model: manager.seats

            delegate: Item {
                id: seat

                required property int index
                required property string userId
                required property string name
                required property string wallet
                required property var image
                required property string amount
                required property bool packed
                required property bool turn
                required property real value
                required property string seconds
                required property bool winner
                required property var cards
                required property bool dealt
                required property bool bot

                // A seat on its way out has the index -1.
                readonly property point place: scene.places[Math.max(0, Math.min(index, scene.places.length - 1))]

                x: place.x
                y: place.y

                SeatPlate {
                    objectName: "seat" + seat.index
                    width: 236
                    visible: seat.index > 0
                    name: seat.name
                    amount: "₹" + seat.wallet
                    image: seat.image
                    bot: seat.bot
                    active: seat.turn
                    turn: seat.turn ? seat.value : -1
                    status: seat.turn && seat.seconds !== "" ? seat.seconds + "s" : seat.packed ? "Folded" : seat.amount !== "" ? "Bet ₹" + seat.amount : ""
                    statusKind: seat.packed ? "red" : "indigo"
                    dimmed: seat.packed
                }

                OwnPlate {
                    objectName: "ownSeat"
                    visible: seat.index === 0
                    name: seat.name
                    amount: "₹" + seat.wallet
                    image: seat.image
                    active: seat.turn
                    turn: seat.turn ? seat.value : -1
                }

                Tag {
                    visible: seat.index === 0 && seat.amount !== ""
                    x: 320
                    y: -40
                    text: seat.packed ? "Folded" : "Bet ₹" + seat.amount
                    kind: seat.packed ? "red" : "indigo"
                }

                Tag {
                    objectName: "winnerMark" + seat.index
                    visible: seat.winner
                    x: 70
                    y: -30
                    kind: "gold"
                    text: "★ WINNER"
                }

                // Two cards: the player's own face up, the others' face down until the showdown
                Row {
                    id: hand

                    objectName: "cards" + seat.index
                    x: seat.index === 0 ? 480 : seat.place.x > 700 ? -120 : 240
                    y: seat.index === 0 ? -130 : 4
                    spacing: -24
                    visible: seat.dealt && !seat.packed || seat.cards.length > 0

                    Repeater {
                        model: 2

                        delegate: PlayingCard {
                            id: seatCard

                            required property int index
                            readonly property string shown: seat.index === 0 ? (manager.mycards[index] ?? "") : (seat.cards[index] ?? "")

                            width: seat.index === 0 ? 104 : 60
                            code: shown
                            faceUp: shown !== ""
                            rotation: (index - 0.5) * 8
                            transform: Translate {
                                id: seatShift
                            }

                            SequentialAnimation {
                                running: seat.dealt
                                NumberAnimation {
                                    target: seatShift
                                    property: "y"
                                    from: 320 - seat.y
                                    to: 0
                                    duration: 380 + 120 * (seatCard.index + 2 * seat.index)
                                    easing.type: Easing.OutCubic
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // Waiting and the countdown
    Plate {
        parent: layer
        anchors.horizontalCenter: parent.horizontalCenter
        y: 420
        width: 460
        height: 72
        visible: manager.waitingtext || manager.waittext !== ""
        Accessible.role: Accessible.StaticText
        Accessible.name: waitLabel.text

        Label {
            id: waitLabel

            objectName: "waittext"
            anchors.centerIn: parent
            text: manager.waittext !== "" ? "The hand starts in " + manager.waittext : "Waiting for players"
            weight: Font.Bold
        }
    }

    // A raise of the player's own choosing, from his bet to twice it
    Row {
        parent: layer
        anchors.right: parent.right
        y: 530
        spacing: Theme.gap
        visible: manager.buttonspanel || manager.buttonspanelcheck

        Slider {
            id: raiseSlider

            objectName: "raiseSlider"
            anchors.verticalCenter: parent.verticalCenter
            width: 260
            text: "Raise by"
            from: 0
            to: 100
            onMoved: manager.SliderRaise(value)
        }

        Button {
            objectName: "sliderRaiseButton"
            width: 220
            height: Theme.target
            kind: "green"
            text: manager.slidertext !== "" ? "RAISE ₹" + manager.slidertext : "RAISE"
            enabled: manager.slidertext !== ""
            onClicked: {
                manager.SliderRaiseButton();
                raiseSlider.value = 0;
            }
        }
    }

    // The moves
    Row {
        objectName: "buttonspanel"
        parent: layer
        anchors.right: parent.right
        y: 604
        spacing: Theme.gap
        visible: manager.buttonspanel || manager.buttonspanelcheck

        Button {
            objectName: "foldButton"
            width: 140
            kind: "red"
            text: "Fold"
            onClicked: manager.Emit_Pack()
        }

        Button {
            objectName: "checkButton"
            width: 150
            kind: "indigo"
            text: "Check"
            visible: manager.buttonspanelcheck
            onClicked: manager.Check()
        }

        Button {
            objectName: "callButton"
            width: 190
            kind: "green"
            text: manager.calltext
            visible: manager.buttonspanel
            onClicked: manager.Call()
        }

        Button {
            objectName: "raiseButton"
            width: 220
            text: manager.raisetext
            onClicked: manager.Raise()
        }
    }
}
