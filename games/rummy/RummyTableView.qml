// A rummy table of any variant: the seats around the felt, the closed deck with the wild joker, the open
pragma ComponentBehavior: Bound
// pile and the finish desk in the middle, the hand below, the player's plate and moves at the foot, and
// the result, the points table and the questions above it all.
import QtQuick
import Parlour.Kit
import Parlour.Tables
import Parlour.Rummy

Scene {
    id: scene

    required property RummyTable table
    readonly property HandController hand: table.hand
    // Where the other seats sit on a six-seat table, in the safe area.
    readonly property var sixSeats: [Qt.point(0, 0), Qt.point(12, 196), Qt.point(300, 52), Qt.point(526, 24), Qt.point(752, 52), Qt.point(1036, 196)]

    function seatPoint(index) {
        const place = scene.table.twoSeats ? Qt.point(526, 24) : sixSeats[index];
        return layer.mapToItem(felt, place.x + 40, place.y + 46);
    }

    SoundMaster {
    }

    OvalTable {
        id: felt

        anchors.verticalCenterOffset: 30
    }

    // Above the felt, over the safe area.
    Item {
        id: layer

        anchors.fill: scene.safe
    }

    TableHeader {
        id: header

        title: scene.table.title
        subtitle: scene.table.info
        onBackClicked: scene.table.leave()

        RoundButton {
            objectName: "pointsButton"
            visible: scene.table.hasPointsTable
            glyph: "list"
            text: "Points table"
            onClicked: scene.table.showpoints()
        }
    }

    // The players: the others around the felt, the player at the foot
    Item {
        parent: layer
        anchors.fill: parent

        Repeater {
            model: scene.table.seats

            delegate: Item {
                id: seat

                required property int index
                required property string userId
                required property string name
                required property string amount
                required property var image
                required property bool empty
                required property bool bot
                required property bool dropped
                required property bool standby
                required property bool turn
                required property real value
                required property string seconds

                readonly property point place: seat.index === 0 ? Qt.point(0, 612) : scene.table.twoSeats ? Qt.point(526, 24) : scene.sixSeats[seat.index]
                readonly property bool hurried: turn && seconds !== "" && Number(seconds) <= 10

                x: place.x
                y: place.y

                SeatPlate {
                    objectName: "seat" + seat.index
                    width: 236
                    visible: seat.index > 0
                    opacity: seat.empty ? 0.55 : 1
                    name: seat.empty ? "Empty" : seat.name
                    // A seat's wallet is the server's, as it stands.
                    amount: seat.empty ? "" : "₹" + seat.amount
                    image: seat.empty ? undefined : seat.image
                    bot: seat.bot && !seat.empty
                    active: seat.turn
                    turn: seat.turn ? seat.value : -1
                    turnKind: seat.hurried ? "red" : "green"
                    status: seat.dropped ? "Dropped" : seat.standby ? "Waiting" : seat.turn && seat.seconds !== "" ? seat.seconds + "s" : ""
                    statusKind: seat.dropped ? "red" : "indigo"
                    dimmed: seat.dropped || seat.empty
                }

                OwnPlate {
                    objectName: "ownSeat"
                    visible: seat.index === 0
                    name: seat.name
                    amount: "₹" + seat.amount
                    image: seat.image
                    active: seat.turn
                    turn: seat.turn ? seat.value : -1
                    turnKind: seat.hurried ? "red" : "green"
                }
            }
        }
    }

    // The middle of the table
    Item {
        id: middle

        parent: layer
        x: 360
        y: 150
        width: 560
        height: 210

        Rectangle {
            anchors.fill: parent
            radius: Theme.panelRadius
            color: Theme.feltShade
            opacity: 0.55
            border.color: Theme.successLine
            border.width: Theme.border
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            spacing: 64

            Column {
                spacing: 4

                Item {
                    id: deckSlot

                    objectName: "placeholderCard"
                    width: 150
                    height: 152
                    Accessible.role: Accessible.Button
                    Accessible.name: "Closed Deck"

                    PlayingCard {
                        objectName: "wildJoker"
                        x: 0
                        y: 4
                        width: 100
                        rotation: -10
                        visible: scene.table.wildCard !== ""
                        code: scene.table.wildCard
                        wild: true
                    }

                    Picture {
                        x: 40
                        y: -12
                        width: 110 * 144 / 120
                        height: 152 * 190 / 166
                        name: "Rummy/deck-edge"
                    }

                    PlayingCard {
                        id: deckTop

                        x: 44
                        width: 110
                        faceUp: false
                        dimmed: !scene.hand.ischaal
                    }

                    Glow {
                        anchors.fill: deckTop
                        anchors.margins: -6
                        visible: scene.table.placeholderglow
                    }

                    Tappable {
                        objectName: "deck"
                        anchors.fill: deckTop
                        text: "Closed Deck"
                        onClicked: scene.hand.pressDeck()
                    }
                }

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Closed Deck"
                    size: Theme.captionSize
                    weight: Font.Bold
                }
            }

            Column {
                spacing: 4

                Item {
                    id: pileSlot

                    objectName: "Discard_Area"
                    width: 110
                    height: 152
                    Accessible.role: Accessible.Button
                    Accessible.name: "Open Pile"

                    Picture {
                        anchors.centerIn: parent
                        scale: 110 / 120
                        name: "cards/card-slot"
                    }

                    PlayingCard {
                        id: pileTop

                        readonly property string shown: scene.hand.pendingCode !== "" && !scene.hand.pendingOnFinish ? scene.hand.pendingCode : scene.table.pileCard

                        objectName: "pileTop"
                        width: 110
                        visible: shown !== ""
                        code: shown
                        wild: scene.hand.isJokerCode(shown)
                        onShownChanged: landing.restart()

                        NumberAnimation on scale  {
                            id: landing

                            from: 1.18
                            to: 1
                            duration: Theme.smooth
                            easing.type: Easing.OutBack
                        }
                    }

                    Glow {
                        anchors.fill: parent
                        anchors.margins: -6
                        visible: scene.table.discardglow
                    }

                    Tappable {
                        objectName: "pile"
                        anchors.fill: parent
                        text: "Open Pile"
                        onClicked: scene.hand.pressPile()
                    }
                }

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Open Pile"
                    size: Theme.captionSize
                    weight: Font.Bold
                }
            }

            Column {
                spacing: 4

                Item {
                    id: finishSlot

                    objectName: "FinishDesk"
                    width: 110
                    height: 152
                    Accessible.role: Accessible.Grouping
                    Accessible.name: "Finish Slot"

                    Picture {
                        anchors.centerIn: parent
                        scale: 110 / 120
                        name: "Rummy/finish-slot"
                    }

                    PlayingCard {
                        readonly property string shown: scene.hand.finishCode !== "" ? scene.hand.finishCode : scene.hand.pendingOnFinish ? scene.hand.pendingCode : ""

                        objectName: "finishCard"
                        width: 110
                        scale: 1.08
                        visible: shown !== ""
                        code: shown
                        wild: scene.hand.isJokerCode(shown)
                    }

                    Glow {
                        anchors.fill: parent
                        anchors.margins: -6
                        visible: scene.table.finishdeskglow && scene.hand.count === 14
                    }
                }

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Finish Slot"
                    size: Theme.captionSize
                    weight: Font.Bold
                }
            }
        }
    }

    // The countdown before a game
    Item {
        parent: layer
        anchors.fill: middle
        visible: scene.table.joinShown
        z: 5

        Rectangle {
            anchors.fill: parent
            radius: Theme.panelRadius
            color: Theme.dim
        }

        Column {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 8
            spacing: 0

            Caption {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "The next game is about to begin"
            }

            Title {
                objectName: "join"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, 520)
                horizontalAlignment: Text.AlignHCenter
                text: scene.table.join
                size: scene.table.join.length > 3 ? Theme.bannerSize : Theme.multiplierSize
            }
        }
    }

    HandView {
        id: handView

        objectName: "hand"
        parent: layer
        x: 0
        y: 376
        width: parent.width
        height: 166
        hand: scene.hand
        labelsShown: scene.hand.gamestart
        pileZone: pileSlot
        finishZone: finishSlot
        deckPoint: mapFromItem(deckTop, 0, 0)
        pilePoint: mapFromItem(pileSlot, 0, 0)
    }

    // A warning over the hand, for two seconds
    Rectangle {
        objectName: "warning"
        parent: layer
        anchors.horizontalCenter: parent.horizontalCenter
        y: 318
        z: 20
        width: Math.min(warningText.implicitWidth + 48, 1100)
        height: 52
        radius: height / 2
        color: Theme.danger
        border.color: Theme.alert
        border.width: Theme.border
        visible: scene.hand.warningShown
        Accessible.role: Accessible.AlertMessage
        Accessible.name: warningText.text

        Label {
            id: warningText

            anchors.centerIn: parent
            width: parent.width - 32
            horizontalAlignment: Text.AlignHCenter
            text: scene.hand.warning
            weight: Font.Bold
            shrinks: true
        }
    }

    // The foot: the game and the moves
    Column {
        parent: layer
        x: 320
        y: 616
        spacing: 0

        Caption {
            objectName: "gameidtext"
            text: scene.table.gameidtext
        }

        Caption {
            objectName: "sockettimertext"
            text: scene.table.sockettimertext
            color: Theme.faint
        }

        Caption {
            objectName: "connectiontext"
            visible: text !== ""
            text: scene.table.connectiontext
            color: Theme.loss
        }
    }

    Row {
        parent: layer
        anchors.right: parent.right
        y: 604
        spacing: Theme.gap

        Button {
            objectName: "dropButton"
            width: 170
            kind: "red"
            text: "Drop"
            visible: scene.hand.dropShown && scene.table.phase === 1 && scene.hand.cards.count > 0
            onClicked: scene.hand.DropPopupOpen()
        }

        Button {
            objectName: "declareBackButton"
            width: 230
            kind: "green"
            text: "Declare"
            visible: scene.hand.declarebackShown
            onClicked: scene.hand.declareBack()
        }

        Button {
            objectName: "groupButton"
            width: 170
            kind: "indigo"
            text: "Group"
            visible: scene.hand.groupShown && scene.hand.cards.count > 0
            enabled: scene.hand.raisedCount > 0
            onClicked: scene.hand.clickedgroupbutton()
        }

        Button {
            objectName: "discardButton"
            width: 200
            text: "Discard"
            visible: scene.hand.discardShown && scene.hand.cards.count > 0
            enabled: scene.hand.raisedCount > 0 && scene.hand.canplay
            onClicked: scene.hand.clickeddiscard()
        }
    }

    CardFlight {
        id: flight

        parent: felt
        deckPoint: felt.mapFromItem(deckTop, 0, 0)
        pilePoint: felt.mapFromItem(pileSlot, 0, 0)
    }

    Connections {
        function onCardFlew(seat, from, to) {
            flight.fly(from === "seat" ? scene.seatPoint(seat) : from === "pile" ? flight.pilePoint : flight.deckPoint, to === "seat" ? scene.seatPoint(seat) : flight.pilePoint);
        }

        target: scene.table
    }

    // The questions
    PopUp {
        objectName: "finishDialogue"
        shown: scene.hand.finishAsked
        title: "Declare"
        panelWidth: 640
        onCloseRequested: scene.hand.finishno()

        Column {
            width: parent.width
            spacing: Theme.popUpPadding

            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: scene.hand.finishWrong ? "Not every group is valid yet. Declare anyway?" : "Declare your hand with these groups?"
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                Button {
                    objectName: "finishNo"
                    width: 200
                    kind: "indigo"
                    text: "No"
                    onClicked: scene.hand.finishno()
                }

                Button {
                    objectName: "finishYes"
                    width: 200
                    text: "Yes"
                    onClicked: scene.hand.finishWrong ? scene.hand.Finishwrongyes() : scene.hand.Finishyes()
                }
            }
        }
    }

    PopUp {
        objectName: "dropDialogue"
        shown: scene.hand.dropAsked
        title: "Drop"
        panelWidth: 640
        onCloseRequested: scene.hand.cancelDrop()

        Column {
            width: parent.width
            spacing: Theme.popUpPadding

            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "Drop out of this game?"
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                Button {
                    objectName: "dropNo"
                    width: 200
                    kind: "indigo"
                    text: "No"
                    onClicked: scene.hand.cancelDrop()
                }

                Button {
                    objectName: "dropYes"
                    width: 200
                    kind: "red"
                    text: "Drop"
                    onClicked: scene.hand.confirmDrop()
                }
            }
        }
    }

    ResultView {
        table: scene.table
    }

    PointsView {
        table: scene.table
    }
}
