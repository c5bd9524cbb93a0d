// The player's hand: cards laid out by group with their labels, tapped to raise, dragged to reorder, to a
pragma ComponentBehavior: Bound
// new group, to the open pile or to the finish desk. The card follows the finger at once and its
// neighbours make way; the rules and the moves are the hand controller's.
import QtQuick
import Parlour.Kit
import Parlour.Tables
import Parlour.Rummy

Item {
    id: view

    required property HandController hand
    // Where cards come from: the deck, and the open pile, which is also a drop zone.
    property Item deckZone
    // The drop zones, as items.
    property Item pileZone
    property Item finishZone
    property bool labelsShown: true
    // Whether a group's label turns green or red with its validity; the label's text says it either way.
    property bool labelsColoured: true
    // Where the zone for a new group opens when the hand is too wide for it: above the cards, in the shape
    // of a card; the table puts it where it meets no seat.
    property rect newGroupPlace: Qt.rect(width - 350, -210, 100, 138)

    readonly property int cardCount: hand.cards.count
    readonly property int groupCount: hand.groupLabels.count
    readonly property real cardWidth: 120
    // Between the last card of a group and the first of the next.
    readonly property real groupGap: 20
    // Tight enough for 14 cards in six groups, loose when there are fewer.
    readonly property real step: laidCount > 1 ? Math.max(44, Math.min(72, (width - cardWidth - (groupCount - 1) * (cardWidth + groupGap)) / (laidCount - 1 - (groupCount - 1)))) : 72
    // From the first card of a group to the first of the next, beyond the steps.
    readonly property real groupShift: cardWidth - step + groupGap
    readonly property real handWidth: Math.max(0, (laidCount - 1) * step + cardWidth + (groupCount - 1) * groupShift)
    readonly property int laidCount: Math.max(1, cardCount - (hand.finishCode !== "" ? 1 : 0))
    readonly property real handLeft: (width - handWidth) / 2
    property int dragged: 0
    readonly property bool newGroupOpen: dragged !== 0 && groupCount < 6

    function slotX(slot, group) {
        return handLeft + slot * step + group * groupShift;
    }

    // The card under a point of the hand, by where the cards are laid rather than where they are drawn.
    function cardAt(x) {
        let best = 0;
        for (let index = 0; index < cards.count; ++index) {
            const card = cards.itemAt(index);
            if (!card || card.cardId === dragged || card.slot < 0)
                continue;
            if (x >= card.homeX - (card.first ? groupGap / 2 : 0) && x < card.homeX + (card.last ? cardWidth : step))
                best = card.cardId;
        }
        return best;
    }

    function zoneAt(point) {
        const within = (item) => {
            if (!item || !item.visible)
                return false;
            const local = item.mapFromItem(view, point.x, point.y);
            return local.x >= -20 && local.y >= -20 && local.x <= item.width + 20 && local.y <= item.height + 20;
        };
        if (within(pileZone))
            return "Discard_Area";
        if (within(finishZone))
            return "FinishDesk";
        if (newGroupOpen && within(newGroup))
            return "New_Group";
        if (point.y > -40 && point.y < height + 10)
            return "hand";
        return "";
    }

    implicitHeight: 166 + 52

    Repeater {
        id: cards

        model: view.hand.cards

        delegate: Item {
            id: card

            required property int cardId
            required property string code
            required property int group
            required property int slot
            required property bool raised
            required property bool joker
            required property string origin
            required property int order

            readonly property real homeX: view.slotX(card.slot, card.group)
            readonly property bool last: card.slot === view.laidCount - 1 || (card.slot >= 0 && view.hand.groupLabels.count > 0 && card.isGroupEnd())
            readonly property bool first: card.slot === 0 || (view.hand.groupLabels.count > 0 && card.isGroupStart())
            readonly property bool dragging: view.dragged === card.cardId
            property real laidX: card.homeX
            property real arrive: card.origin === "" ? 0 : 1
            property point grab
            property point finger
            // Read as the card is made, when the middle of the table has been laid out; a binding on the
            // view would have read it before its rows placed the deck and the pile.
            readonly property point from: view.mapFromItem(card.origin === "pile" ? view.pileZone : view.deckZone, 0, 0)

            function isGroupStart() {
                for (let index = 0; index < view.hand.groupLabels.count; ++index) {
                    const item = labels.itemAt(index);
                    if (item && item.firstSlot === card.slot)
                        return true;
                }
                return false;
            }

            function isGroupEnd() {
                for (let index = 0; index < view.hand.groupLabels.count; ++index) {
                    const item = labels.itemAt(index);
                    if (item && item.firstSlot + item.count - 1 === card.slot)
                        return true;
                }
                return false;
            }

            objectName: "handCard"
            width: view.cardWidth
            height: 166
            visible: card.slot >= 0
            z: card.dragging ? 100 : card.slot
            scale: card.dragging ? 1.08 : 1
            x: card.dragging ? card.finger.x - card.grab.x : card.laidX + (card.from.x - card.laidX) * card.arrive
            y: card.dragging ? card.finger.y - card.grab.y : (card.raised ? -36 : 0) + (card.from.y - 0) * card.arrive
            Accessible.role: Accessible.Button
            Accessible.name: CardCodes.spokenName(card.code)

            Behavior on laidX  {
                enabled: !card.dragging

                NumberAnimation {
                    duration: Theme.quick
                    easing.type: Easing.OutCubic
                }
            }

            Behavior on scale  {
                NumberAnimation {
                    duration: Theme.quick
                }
            }

            Behavior on y  {
                enabled: !card.dragging && card.arrive === 0

                NumberAnimation {
                    duration: Theme.quick
                }
            }

            Component.onCompleted: if (card.arrive > 0)
                arrival.start()

            SequentialAnimation {
                id: arrival

                PauseAnimation {
                    duration: card.origin === "deal" ? card.order * 70 : 0
                }

                NumberAnimation {
                    target: card
                    property: "arrive"
                    to: 0
                    duration: 420
                    easing.type: Easing.OutCubic
                }
            }

            PlayingCard {
                width: parent.width
                code: card.code
                faceUp: card.origin !== "deal" || card.arrive < 0.6
                wild: card.joker
                selected: card.raised || card.dragging || card.cardId === view.hand.drawnId && view.hand.count === 14
                flipDuration: Theme.smooth
            }

            MouseArea {
                id: touch

                property bool moved: false
                property point pressedAt

                anchors.fill: parent
                enabled: view.hand.canplay
                preventStealing: true
                onPressed: mouse => {
                    moved = false;
                    pressedAt = mapToItem(view, mouse.x, mouse.y);
                    card.grab = Qt.point(mouse.x, mouse.y);
                }
                onPositionChanged: mouse => {
                    const at = mapToItem(view, mouse.x, mouse.y);
                    if (!moved && Math.abs(at.x - pressedAt.x) + Math.abs(at.y - pressedAt.y) < 12)
                        return;
                    if (!moved) {
                        moved = true;
                        view.hand.beginDrag(card.cardId);
                        view.dragged = card.cardId;
                    }
                    card.finger = at;
                    if (at.y > -60 && at.y < view.height) {
                        const over = view.cardAt(at.x);
                        if (over !== 0)
                            view.hand.hover(card.cardId, over);
                    }
                }
                onReleased: mouse => {
                    if (!moved) {
                        view.hand.tapCard(card.cardId);
                        return;
                    }
                    const at = mapToItem(view, mouse.x, mouse.y);
                    const zone = view.zoneAt(at);
                    view.dragged = 0;
                    // Put down where it was picked up, the card was only tapped.
                    if (Math.abs(at.x - pressedAt.x) + Math.abs(at.y - pressedAt.y) < 12) {
                        view.hand.release(card.cardId, "");
                        view.hand.tapCard(card.cardId);
                        return;
                    }
                    view.hand.release(card.cardId, zone);
                }
                onCanceled: {
                    if (moved) {
                        view.dragged = 0;
                        view.hand.release(card.cardId, "");
                    }
                }
            }
        }
    }

    // A group of its own for the dragged card: beside the hand while there is room, else above it.
    NineSlice {
        id: newGroup

        readonly property bool roomBeside: view.handLeft + view.handWidth + view.groupGap + view.cardWidth <= view.width

        objectName: "New_Group"
        x: roomBeside ? view.handLeft + view.handWidth + view.groupGap : view.newGroupPlace.x
        y: roomBeside ? 0 : view.newGroupPlace.y
        z: 50
        width: roomBeside ? view.cardWidth : view.newGroupPlace.width
        height: roomBeside ? 166 : view.newGroupPlace.height
        visible: view.newGroupOpen
        name: "Rummy/new-group"
        corner: 20

        Label {
            anchors.centerIn: parent
            width: parent.width - 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: "New group"
            size: Theme.captionSize
            color: Theme.gold
        }
    }

    Repeater {
        id: labels

        model: view.hand.groupLabels

        delegate: Item {
            id: groupLabel

            required property int index
            required property int group
            required property int firstSlot
            required property int count
            required property string label
            required property bool valid

            objectName: "groupLabel" + groupLabel.index
            x: view.slotX(groupLabel.firstSlot, groupLabel.index) - 4
            y: 172
            width: (groupLabel.count - 1) * view.step + view.cardWidth + 8
            height: 40
            visible: view.labelsShown
            opacity: view.dragged ? 0.5 : 1
            Accessible.role: Accessible.StaticText
            Accessible.name: groupLabel.label

            Behavior on x  {
                NumberAnimation {
                    duration: Theme.quick
                }
            }

            NineSlice {
                anchors.fill: parent
                name: !view.labelsColoured ? "kit/pill-indigo" : groupLabel.valid ? "kit/pill-green" : "kit/pill-red"
                pill: true
            }

            Row {
                anchors.centerIn: parent
                spacing: 6

                Glyph {
                    anchors.verticalCenter: parent.verticalCenter
                    name: groupLabel.valid ? "check" : "close"
                    ink: groupLabel.valid ? "dark" : "white"
                    size: 22
                    visible: view.labelsColoured && parent.parent.width > 120
                }

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, parent.parent.width - 44)
                    text: groupLabel.label
                    size: Theme.captionSize
                    weight: Font.ExtraBold
                    color: view.labelsColoured && groupLabel.valid ? Theme.inkOnGreen : Theme.text
                    shrinks: true
                }
            }
        }
    }
}
