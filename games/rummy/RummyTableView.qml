// A rummy table of any variant: the seats around the felt, the closed deck with the wild joker, the open
pragma ComponentBehavior: Bound
// pile and the finish desk in the middle, the hand below, the player's plate and moves at the foot, and
// the result, the points table and the questions above it all.
import QtQuick
import Parlour.Engine
import Parlour.Kit
import Parlour.Tables
import Parlour.Rummy

Scene {
    id: scene

    required property RummyTable table
    // The sound and music knobs of the header; a table without them turns them off.
    property alias soundSwitches: header.soundToggles
    readonly property alias header: header
    property alias groupLabelsColoured: handView.labelsColoured
    readonly property bool covered: table.resultShown || table.pointsShown || hand.finishAsked || hand.dropAsked || SceneLoader.InternetPenal
    readonly property HandController hand: table.hand
    // Where the other seats sit, in the safe area. On a six-seat table three line the top between the header's
    // title and its knobs where that room holds them a gap apart; where it does not (a 16:9 screen, or more
    // knobs), the outer two come down below the header, beside the middle of the table.
    readonly property real seatWidth: 220
    readonly property real seatGap: 40
    readonly property real roomLeft: header.titleEnd - safe.x + Theme.gap
    readonly property real roomRight: header.knobsStart - safe.x - Theme.gap
    readonly property bool topRow: roomRight - roomLeft >= 3 * seatWidth + 2 * seatGap
    readonly property real rowLeft: Math.max(roomLeft, Math.min(safe.width / 2 - 1.5 * seatWidth - seatGap, roomRight - 3 * seatWidth - 2 * seatGap))
    readonly property real topMiddle: Math.max(roomLeft, Math.min(safe.width / 2 - seatWidth / 2, roomRight - seatWidth))
    readonly property real belowHeader: header.foot - safe.y + 4
    readonly property var sixSeats: topRow ? [Qt.point(0, 0), Qt.point(12, 196), Qt.point(rowLeft, 52), Qt.point(rowLeft + seatWidth + seatGap, 24), Qt.point(rowLeft + 2 * (seatWidth + seatGap), 52), Qt.point(1036, 196)] : [Qt.point(0, 0), Qt.point(12, 196), Qt.point(middle.x - Theme.gap - seatWidth, belowHeader), Qt.point(topMiddle, 24), Qt.point(middle.x + middle.width + Theme.gap, belowHeader), Qt.point(1036, 196)]

    readonly property real seatHeight: 92
    // Where the zone for a new group opens while the hand is too wide to have it beside the cards: in the
    // shape of a card, right of the middle, narrower where a seat sits beside it and lower where one came
    // down above it, so that it keeps clear of them by more than the gap between plates.
    readonly property rect newGroupPlace: {
        const left = middle.x + middle.width + Theme.gap;
        const clear = Theme.gap + 4;
        const places = [];
        for (let index = 1; index < (scene.table.twoSeats ? 2 : 6); ++index)
            places.push(scene.seatPlace(index));
        const right = places.filter(place => place.y >= middle.y && place.x >= left).reduce((edge, place) => Math.min(edge, place.x - clear), left + 100);
        const top = places.filter(place => place.y < middle.y && place.x < right && place.x + scene.seatWidth > left).reduce((edge, place) => Math.max(edge, place.y + scene.seatHeight + clear), middle.y + 12);
        return Qt.rect(left, top, right - left, Math.round((right - left) * 166 / 120));
    }

    function seatPlace(index) {
        return index === 0 ? Qt.point(0, 612) : scene.table.twoSeats ? Qt.point(topMiddle, 24) : sixSeats[index];
    }

    showsToasts: Toasts.shown && tableToast.fits && !covered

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

                readonly property point place: scene.seatPlace(seat.index)
                readonly property bool hurried: turn && seconds !== "" && Number(seconds) <= 10

                x: place.x
                y: place.y

                SeatPlate {
                    objectName: "seat" + seat.index
                    width: scene.seatWidth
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
    CentreWell {
        id: middle

        parent: layer
        x: 360
        y: 150
        table: scene.table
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

    // The table's passing messages, on the line under the middle, where they cover neither its labels nor the
    // cards of the hand; beneath the hand, so that a raised card stays in sight. The app's own messages come
    // here too while nothing stands above the table, as long as they fit on the line.
    Row {
        parent: layer
        anchors.horizontalCenter: parent.horizontalCenter
        y: middle.y + middle.height - 12
        spacing: Theme.gap

        // While another player's declaration waits for the player's groups
        TableMessage {
            objectName: "declareBackNotice"
            kind: "success"
            visible: scene.hand.declarebackShown && !scene.hand.warningShown
            text: "Another player has declared: arrange your groups and declare"
        }

        // A warning, for two seconds
        TableMessage {
            objectName: "warning"
            kind: "danger"
            visible: scene.hand.warningShown
            text: scene.hand.warning
        }

        TableMessage {
            id: tableToast

            objectName: "tableToast"
            visible: scene.showsToasts
            text: Toasts.text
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
        newGroupPlace: Qt.rect(scene.newGroupPlace.x - x, scene.newGroupPlace.y - y, scene.newGroupPlace.width, scene.newGroupPlace.height)
        deckZone: middle.deck
        pileZone: middle.pile
        finishZone: middle.finish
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

    // Over the table, its plates and the middle, as the card passes above them; below the questions and the
    // result, which stand above the layer.
    CardFlight {
        id: flight

        parent: layer
    }

    Connections {
        // The deck and the pile are read at each flight: the middle's rows place them only once they are laid
        // out, after a binding on where they lie would have read them.
        function onCardFlew(seat, from, to) {
            const place = scene.seatPlace(seat);
            const points = {
                "seat": Qt.point(place.x + 40, place.y + 46),
                "deck": layer.mapFromItem(middle.deck, 0, 0),
                "pile": layer.mapFromItem(middle.pile, 0, 0)
            };
            flight.fly(points[from] ?? points.deck, points[to] ?? points.pile);
        }

        target: scene.table
    }

    // The questions, the result and the points are made when first shown.
    HandQuestions {
        hand: scene.hand
    }

    Later {
        when: scene.table.resultShown
        ResultView {
            table: scene.table
        }
    }

    Later {
        when: scene.table.pointsShown
        PointsView {
            table: scene.table
        }
    }
}
