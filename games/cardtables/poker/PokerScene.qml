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
    // Where the other seats sit, in the safe area, clockwise from the left for each number of them; seat 0 is at
    // the foot. Each seat takes its plate and, on the side towards the middle, its two cards. Those at the top
    // line the room that the header leaves between the title (and the hand's name beneath it) and the knobs.
    readonly property real seatWidth: 236
    readonly property real handWidth: 100
    readonly property real roomLeft: header.titleEnd - safe.x + Theme.gap
    readonly property real roomRight: header.knobsStart - safe.x - Theme.gap
    readonly property real topY: 20
    readonly property real topOne: Math.max(roomLeft, Math.min(safe.width / 2 - (seatWidth + handWidth) / 2, roomRight - seatWidth - handWidth))
    readonly property real pairGap: Theme.gap + Theme.tightGap
    readonly property real topPair: Math.max(roomLeft, Math.min(safe.width / 2 - seatWidth - handWidth - pairGap / 2, roomRight - 2 * (seatWidth + handWidth) - pairGap))
    readonly property point topMid: Qt.point(topOne, topY)
    readonly property point topLeftSeat: Qt.point(topPair, topY)
    readonly property point topRightSeat: Qt.point(topPair + 2 * handWidth + seatWidth + pairGap, topY)
    readonly property real leftX: 8
    readonly property real rightX: safe.width - seatWidth - 8
    // One seat a side sits at mid-height; two leave the header's corners free; three run from below the top row
    // down to the raise slider.
    readonly property var sides: [[], [320], [408, 208], [420, 288, 156]]
    readonly property var tops: [[], [topMid], [topLeftSeat, topRightSeat]]
    readonly property var layouts: [[0, 1, 0], [1, 0, 1], [1, 1, 1], [1, 2, 1], [2, 1, 2], [2, 2, 2], [3, 1, 3], [3, 2, 3]]

    function placeOf(index: int): point {
        const others = Math.max(1, Math.min(manager.seats.count - 1, layouts.length));
        if (index <= 0)
            return Qt.point(0, 612);
        const [left, up, right] = layouts[others - 1];
        const places = sides[left].map(y => Qt.point(leftX, y)).concat(tops[up], sides[right].slice().reverse().map(y => Qt.point(rightX, y)));
        return places[Math.min(index, places.length) - 1];
    }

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
        id: header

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
        objectName: "pot"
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

    // The players, over the middle and the pot, so that a card dealt to a seat flies above them
    Item {
        parent: layer
        anchors.fill: parent
        z: 1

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
                readonly property point place: scene.placeOf(index)
                // The seats on the right hold their cards on their left, towards the middle.
                readonly property bool handLeft: index > 0 && place.x + scene.seatWidth / 2 > scene.safe.width / 2

                x: place.x
                y: place.y

                SeatPlate {
                    objectName: "seat" + seat.index
                    width: scene.seatWidth
                    visible: seat.index > 0
                    name: seat.name
                    amount: "₹" + seat.wallet
                    image: seat.image
                    bot: seat.bot
                    active: seat.turn
                    turn: seat.turn ? seat.value : -1
                    status: seat.winner ? "★ WINNER" : seat.turn && seat.seconds !== "" ? seat.seconds + "s" : seat.packed ? "Folded" : seat.amount !== "" ? "Bet ₹" + seat.amount : ""
                    statusKind: seat.winner ? "gold" : seat.packed ? "red" : "indigo"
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

                // On the top edge of the player's plate, above his name, as the others' hang under theirs: the
                // foot of the screen leaves no room below it. The plate grows by its turn bar on his turn.
                Tag {
                    objectName: "ownBet"
                    visible: seat.index === 0 && seat.amount !== "" && !seat.winner
                    x: 102
                    y: seat.turn ? -27 : -18
                    text: seat.packed ? "Folded" : "Bet ₹" + seat.amount
                    kind: seat.packed ? "red" : "indigo"
                }

                // In place of the bet, as the others' plates show it.
                Tag {
                    objectName: "winnerMark0"
                    visible: seat.index === 0 && seat.winner
                    x: 102
                    y: seat.turn ? -27 : -18
                    kind: "gold"
                    text: "★ WINNER"
                }

                // Two cards: the player's own face up, the others' face down until the showdown
                Row {
                    id: hand

                    objectName: "cards" + seat.index
                    x: seat.index === 0 ? 480 : seat.handLeft ? -scene.handWidth : scene.seatWidth + 4
                    y: seat.index === 0 ? -130 : 4
                    spacing: -24
                    visible: seat.dealt && !seat.packed || seat.cards.length > 0

                    Repeater {
                        model: 2

                        delegate: PlayingCard {
                            id: seatCard

                            required property int index
                            readonly property string shown: seat.index === 0 ? (manager.mycards[index] ?? "") : (seat.cards[index] ?? "")

                            objectName: "seatCard"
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
        objectName: "waiting"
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
        objectName: "raisePanel"
        parent: layer
        anchors.right: parent.right
        y: 540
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
        y: 614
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
