// The Teen Patti table: up to five players around the felt, the pot in the middle, the player's own
// cards and moves at the foot, the side-show question and the show at the end of a game.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Tables
import Parlour.CardTables

Scene {
    id: scene

    readonly property TeenPattiSocketManager table: manager
    // Where the other seats sit, in the safe area; seat 0 is the player's own at the foot. The two at the top
    // line it between the header's title and its knobs where that room holds them and their cards; where it
    // does not (a 16:9 screen), they come down below the header, further apart, their cards clear of the rules in
    // the middle.
    readonly property real roomLeft: header.titleEnd - safe.x + Theme.gap
    readonly property real roomRight: header.knobsStart - safe.x - Theme.gap
    readonly property bool topRow: roomRight >= 794 + 362
    readonly property real belowHeader: header.foot - safe.y + 4
    readonly property var places: [Qt.point(0, 612), Qt.point(12, 250), topRow ? Qt.point(Math.max(250, roomLeft), 40) : Qt.point(120, belowHeader), topRow ? Qt.point(794, 40) : Qt.point(894, belowHeader), Qt.point(1032, 250)]

    function seatPoint(index) {
        const place = places[index];
        return layer.mapToItem(pot, place.x + (index === 0 ? 40 : 40), place.y + (index === 0 ? 0 : 46));
    }

    objectName: "teenPattiScene"

    TeenPattiSocketManager {
        id: manager
    }

    SoundMaster {
    }

    OvalTable {
        id: felt

        anchors.verticalCenterOffset: 30
    }

    Item {
        id: layer

        anchors.fill: scene.safe
    }

    TableHeader {
        id: header

        title: "Teen Patti"
        subtitle: manager.tableIdText !== "" ? manager.tableIdText : manager.info
        onBackClicked: manager.leave()
    }

    // The rules of the table, on the felt: as wide as their lines, so that the cards of a seat beside them may
    // come near.
    Caption {
        objectName: "rules"
        parent: layer
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        width: Math.min(implicitWidth, 420)
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 1.1
        text: manager.bootText + "\n" + manager.potText + "\n" + manager.blindText
        color: Theme.faint
    }

    // The pot
    Plate {
        id: potPlate

        objectName: "pot"
        parent: layer
        anchors.horizontalCenter: parent.horizontalCenter
        y: 236
        width: 230
        height: 64
        Accessible.role: Accessible.StaticText
        Accessible.name: "Pot " + manager.amounttext

        Row {
            anchors.centerIn: parent
            spacing: Theme.tightGap

            Coin {
                size: 36
                anchors.verticalCenter: parent.verticalCenter
            }

            Amount {
                objectName: "potAmount"
                anchors.verticalCenter: parent.verticalCenter
                text: "₹" + manager.amounttext
                size: Theme.balanceSize
            }
        }
    }

    CoinFlight {
        id: pot

        parent: layer
        anchors.fill: parent
        centre: Qt.point(potPlate.x + potPlate.width / 2 - 23, potPlate.y + 130)
        z: 4
    }

    // The players, over the rules and the pot, so that a card dealt to a seat flies above them; under the
    // pot's coins
    Item {
        parent: layer
        anchors.fill: parent
        z: 1

        Repeater {
            id: seatRepeater

            model: manager.seats

            delegate: Item {
                id: seat

                required property int index
                required property string userId
                required property string name
                required property string wallet
                required property var image
                required property bool empty
                required property bool bot
                required property bool playing
                required property bool packed
                required property string badge
                required property string move
                required property bool turn
                required property real value
                required property string seconds
                required property int tint
                required property bool winner
                required property var cards

                readonly property point place: scene.places[index]
                // A top seat below the header keeps its marks clear of it, beside the plate.
                readonly property bool lowered: !scene.topRow && (index === 2 || index === 3)
                readonly property string barKind: tint === 2 ? "red" : tint === 1 ? "gold" : "green"
                property bool dealing: false

                function deal() {
                    dealing = true;
                    dealt.restart();
                }

                x: place.x
                y: place.y
                // How many of its cards are on their way to it: meanwhile the seat stands over the others,
                // whose plates those cards may pass over, and over a seat dealt after it, whose cards are still
                // near the pot as its own come to land.
                property int flights: 0

                z: flights > 0 ? scene.places.length - index : 0

                SeatPlate {
                    objectName: "seat" + seat.index
                    width: 236
                    visible: seat.index > 0
                    opacity: seat.empty ? 0.55 : 1
                    name: seat.empty ? "Empty" : seat.name
                    amount: seat.empty ? "" : "₹" + seat.wallet
                    image: seat.empty ? undefined : seat.image
                    bot: seat.bot && !seat.empty
                    active: seat.turn
                    turn: seat.turn ? seat.value : -1
                    turnKind: seat.barKind
                    status: seat.turn && seat.seconds !== "" ? seat.seconds + "s" : seat.badge
                    statusKind: seat.packed ? "red" : seat.badge === "Seen" ? "green" : "indigo"
                    dimmed: seat.packed || seat.empty
                }

                OwnPlate {
                    objectName: "ownSeat"
                    visible: seat.index === 0
                    name: seat.name
                    amount: "₹" + seat.wallet
                    image: seat.image
                    active: seat.turn
                    turn: seat.turn ? seat.value : -1
                    turnKind: seat.barKind
                }

                // On the top edge of the player's plate, above his name, as the poker table hangs his bet; the
                // plate grows by its turn bar on his turn. The winner's mark stands above it in its stead.
                Tag {
                    objectName: "ownBadge"
                    visible: seat.index === 0 && seat.badge !== "" && !seat.winner
                    x: 102
                    y: seat.turn ? -27 : -18
                    text: seat.badge
                    kind: seat.packed ? "red" : "indigo"
                }

                Tag {
                    objectName: "winnerMark" + seat.index
                    visible: seat.winner
                    x: seat.index === 0 ? 60 : 70
                    y: seat.index === 0 ? -60 : seat.lowered ? -6 : -30
                    kind: "gold"
                    text: "★ WINNER"
                    scale: visible ? 1.2 : 0.5
                    Behavior on scale  {
                        NumberAnimation {
                            duration: Theme.smooth
                            easing.type: Easing.OutBack
                        }
                    }
                }

                // The three cards, face down until they are seen or shown
                Row {
                    id: hand

                    objectName: "cards" + seat.index
                    // Beside the plate, towards the middle of the table.
                    x: seat.index === 0 ? 330 : seat.index === 4 ? -150 : 244
                    y: seat.index === 0 ? -150 : 4
                    spacing: seat.index === 0 ? -28 : -34
                    visible: seat.playing || seat.cards.length > 0
                    opacity: seat.packed ? Theme.disabledOpacity : 1

                    Repeater {
                        model: 3

                        delegate: PlayingCard {
                            id: card

                            required property int index

                            // Away from its place only while it flies there.
                            readonly property bool flying: shift.x !== 0 || shift.y !== 0

                            onFlyingChanged: seat.flights += flying ? 1 : -1

                            objectName: "seatCard"
                            width: seat.index === 0 ? 108 : 62
                            code: seat.cards.length > index ? seat.cards[index] : ""
                            faceUp: seat.cards.length > index
                            dimmed: seat.packed
                            rotation: (index - 1) * 6
                            transform: Translate {
                                id: shift
                            }

                            SequentialAnimation {
                                running: seat.dealing
                                PropertyAction {
                                    target: card
                                    property: "opacity"
                                    value: 0
                                }
                                PauseAnimation {
                                    duration: 120 * (card.index + 3 * seat.index)
                                }
                                PropertyAction {
                                    target: card
                                    property: "opacity"
                                    value: 1
                                }
                                ParallelAnimation {
                                    NumberAnimation {
                                        target: shift
                                        property: "x"
                                        from: pot.centre.x - seat.x - hand.x - card.x
                                        to: 0
                                        duration: 360
                                        easing.type: Easing.OutCubic
                                    }
                                    NumberAnimation {
                                        target: shift
                                        property: "y"
                                        from: pot.centre.y - seat.y - hand.y
                                        to: 0
                                        duration: 360
                                        easing.type: Easing.OutCubic
                                    }
                                }
                            }
                        }
                    }
                }

                Timer {
                    id: dealt

                    interval: 2400
                    onTriggered: seat.dealing = false
                }

                // The move, for two seconds
                Tag {
                    objectName: "move" + seat.index
                    x: seat.index === 0 ? 330 : seat.lowered ? 244 : 90
                    y: seat.index === 0 ? -190 : seat.lowered ? 96 : -24
                    visible: seat.move !== ""
                    kind: seat.move.startsWith("Chaal") ? "green" : "gold"
                    text: seat.move
                    scale: visible ? 1.15 : 0.6
                    Behavior on scale  {
                        NumberAnimation {
                            duration: Theme.quick
                        }
                    }
                }
            }
        }
    }

    // The hand type of the player's own cards
    Tag {
        objectName: "typetext"
        parent: layer
        x: 630
        y: 548
        z: 10
        scale: 1.3
        transformOrigin: Item.Left
        visible: manager.typetext !== ""
        kind: "gold"
        text: manager.typetext
    }

    // Waiting for the next game
    Plate {
        parent: layer
        anchors.horizontalCenter: parent.horizontalCenter
        y: 330
        width: 420
        height: 64
        visible: manager.waitimage >= 0
        Accessible.role: Accessible.StaticText
        Accessible.name: waitLabel.text

        Label {
            id: waitLabel

            objectName: "waiting"
            anchors.centerIn: parent
            text: "The next game starts" + ".".repeat(manager.waitimage + 1)
            weight: Font.Bold
        }
    }

    // The moves
    Row {
        id: moves

        objectName: "canvas"
        parent: layer
        anchors.right: parent.right
        y: 604
        spacing: Theme.gap
        visible: manager.canvas
        opacity: visible ? 1 : 0
        Behavior on opacity  {
            NumberAnimation {
                duration: Theme.quick
            }
        }

        Button {
            objectName: "packButton"
            width: 130
            kind: "red"
            text: "Pack"
            onClicked: manager.CALL_Pack()
        }

        Button {
            objectName: "seeButton"
            width: 130
            kind: "indigo"
            text: "See"
            visible: !manager.seenbool
            onClicked: manager.SeeGame()
        }

        Button {
            objectName: "sideShowButton"
            width: 170
            kind: "indigo"
            text: "Side show"
            visible: manager.slideshow && manager.seenbool
            onClicked: manager.GameSideShow()
        }

        Button {
            objectName: "showButton"
            width: 130
            kind: "indigo"
            text: "Show"
            visible: manager.show
            onClicked: manager.ShowGame()
        }

        Button {
            objectName: "blindButton"
            width: 170
            text: "Blind"
            detail: "₹" + manager.stakeText
            visible: manager.blindbtn
            onClicked: {
                manager.substract();
                manager.Chaal();
            }
        }

        Button {
            objectName: "blind2xButton"
            width: 150
            kind: "green"
            text: "2x"
            detail: "₹" + manager.doubleText
            visible: manager.blind2x
            onClicked: manager.Blind2x()
        }

        Button {
            objectName: "chaalButton"
            width: 170
            text: "Chaal"
            detail: "₹" + manager.stakeText
            visible: manager.chaalbtn
            onClicked: {
                manager.substract();
                manager.Chaal();
            }
        }

        Button {
            objectName: "chaal2xButton"
            width: 150
            kind: "green"
            text: "2x"
            detail: "₹" + manager.doubleText
            visible: manager.chaal2x
            onClicked: manager.Chaal2x()
        }
    }

    // A side show asked of the player
    Later {
        when: manager.slideshowcanvas
        PopUp {
            objectName: "sideShowQuestion"
            shown: manager.slideshowcanvas
            title: "Side show"
            closable: false
            panelWidth: 560

            Column {
                width: parent.width
                spacing: Theme.gap

                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: (manager.slideshowName !== "" ? manager.slideshowName : "A player") + " asks to compare cards with you."
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap

                    Button {
                        objectName: "refuseSideShow"
                        width: 180
                        kind: "red"
                        text: "Refuse"
                        onClicked: manager.slideshowno()
                    }

                    Button {
                        objectName: "acceptSideShow"
                        width: 180
                        kind: "green"
                        text: "Accept"
                        onClicked: manager.slideshowyes()
                    }
                }
            }
        }
    }

    // The link to the table is lost; it comes back by itself, and the table with it
    Later {
        when: manager.Reconn_Canvas
        PopUp {
            objectName: "reconnectPanel"
            shown: manager.Reconn_Canvas
            title: "Connection lost"
            closable: false
            panelWidth: 640

            Column {
                width: parent.width
                spacing: Theme.gap

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap

                    Spinner {
                        anchors.verticalCenter: parent.verticalCenter
                        size: 36
                    }

                    Label {
                        objectName: "reconnecting"
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Reconnecting…"
                        weight: Font.Bold
                    }
                }

                Label {
                    width: parent.width
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    text: "The table joins again as soon as the server answers."
                    color: Theme.muted
                }

                Button {
                    objectName: "goHome"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 320
                    text: "Back to lobby"
                    onClicked: manager.leave()
                }
            }
        }
    }

    // The show at the end of a game; made at the player's first deal, so that its cards turn over as it opens
    Later {
        when: manager.showpanel || manager.mycards.length > 0
        PopUp {
            objectName: "showpanel"
            shown: manager.showpanel
            title: manager.showWinner === 1 ? "You win!" : "Show"
            closable: false
            panelWidth: 820

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 80

                Repeater {
                    model: [{
                            "who": manager.myplayername,
                            "cards": manager.mycardsShown,
                            "won": manager.showWinner === 1
                        }, {
                            "who": manager.opponentplayername,
                            "cards": manager.opponentcards,
                            "won": manager.showWinner === -1
                        }]

                    delegate: Column {
                        id: side

                        required property var modelData
                        required property int index

                        objectName: index === 0 ? "mine" : "opponent"
                        spacing: Theme.tightGap
                        y: side.modelData.won ? -10 : 10
                        Behavior on y  {
                            NumberAnimation {
                                duration: Theme.smooth
                            }
                        }

                        Label {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: side.modelData.who + (side.modelData.won ? "  ★" : "")
                            weight: Font.Bold
                            color: side.modelData.won ? Theme.gold : Theme.text
                            opacity: side.modelData.won ? 1 : Theme.disabledOpacity
                        }

                        Row {
                            spacing: -24

                            Repeater {
                                model: 3

                                delegate: PlayingCard {
                                    required property int index

                                    width: 100
                                    code: side.modelData.cards.length > index ? side.modelData.cards[index] : ""
                                    faceUp: side.modelData.cards.length > index
                                    flipDuration: Theme.smooth + 100 * index
                                    // Each card of the losing hand is shaded on its own, so that the
                                    // overlapping cards stay opaque and none shows through the next.
                                    dimmed: !side.modelData.won
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Connections {
        function onCoinThrown(seat, amount) {
            pot.throwFrom(scene.seatPoint(seat), amount);
        }

        function onBootThrown(seat) {
            pot.throwFrom(scene.seatPoint(seat), "");
        }

        function onDealt() {
            for (let at = 0; at < seatRepeater.count; ++at) {
                const seat = seatRepeater.itemAt(at);
                if (seat && seat.playing)
                    seat.deal();
            }
        }

        function onCoinsWon(seat) {
            pot.sweepTo(scene.seatPoint(seat));
        }

        function onCoinsCleared() {
            pot.clear();
        }

        target: manager
    }
}
