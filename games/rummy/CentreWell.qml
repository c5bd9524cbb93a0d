// The middle of a rummy table: the closed deck with the wild joker beside it, the open pile and the finish
// desk, each with its hint glow.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Tables
import Parlour.Rummy

Item {
    id: well

    required property RummyTable table
    readonly property HandController hand: table.hand
    readonly property alias deck: deckTop
    readonly property alias pile: pileSlot
    readonly property alias finish: finishSlot

    // The cards of the middle are smaller than those of the hand, which leaves a line under the well for the
    // table's messages.
    readonly property real cardWidth: 96
    readonly property real cardHeight: cardWidth * 166 / 120
    readonly property real unit: cardWidth / 110

    width: 560
    height: 190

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
        y: 12
        spacing: 72

        Column {
            spacing: 4

            Item {
                id: deckSlot

                objectName: "placeholderCard"
                width: 150 * well.unit
                height: well.cardHeight
                Accessible.role: Accessible.Button
                Accessible.name: "Closed Deck"

                PlayingCard {
                    objectName: "wildJoker"
                    x: 0
                    y: 4 * well.unit
                    width: 100 * well.unit
                    rotation: -10
                    visible: well.table.wildCard !== ""
                    code: well.table.wildCard
                    wild: true
                }

                Picture {
                    x: 40 * well.unit
                    y: -12 * well.unit
                    width: well.cardWidth * 144 / 120
                    height: well.cardHeight * 190 / 166
                    name: "Rummy/deck-edge"
                }

                PlayingCard {
                    id: deckTop

                    x: 44 * well.unit
                    width: well.cardWidth
                    faceUp: false
                    dimmed: !well.hand.ischaal
                }

                HintGlow {
                    anchors.fill: deckTop
                    visible: well.table.placeholderglow
                }

                Tappable {
                    objectName: "deck"
                    anchors.fill: deckTop
                    text: "Closed Deck"
                    onClicked: well.hand.pressDeck()
                }
            }

            Label {
                objectName: "deckLabel"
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
                width: well.cardWidth
                height: well.cardHeight
                Accessible.role: Accessible.Button
                Accessible.name: "Open Pile"

                Picture {
                    anchors.centerIn: parent
                    scale: well.cardWidth / 120
                    name: "cards/card-slot"
                }

                PlayingCard {
                    id: pileTop

                    readonly property string shown: well.hand.pendingCode !== "" && !well.hand.pendingOnFinish ? well.hand.pendingCode : well.table.pileCard

                    objectName: "pileTop"
                    width: well.cardWidth
                    visible: shown !== ""
                    // A card lands from above and grows upwards, so that the pile's name under it stays in
                    // sight.
                    transformOrigin: Item.Bottom
                    code: shown
                    wild: well.hand.isJokerCode(shown)
                    onShownChanged: landing.restart()

                    NumberAnimation on scale  {
                        id: landing

                        from: 1.18
                        to: 1
                        duration: Theme.smooth
                        easing.type: Easing.OutBack
                    }
                }

                HintGlow {
                    anchors.fill: parent
                    visible: well.table.discardglow
                }

                Tappable {
                    objectName: "pile"
                    anchors.fill: parent
                    text: "Open Pile"
                    onClicked: well.hand.pressPile()
                }
            }

            Label {
                objectName: "pileLabel"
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
                width: well.cardWidth
                height: well.cardHeight
                Accessible.role: Accessible.Grouping
                Accessible.name: "Finish Slot"

                Picture {
                    anchors.centerIn: parent
                    scale: well.cardWidth / 120
                    name: "Rummy/finish-slot"
                }

                PlayingCard {
                    readonly property string shown: well.hand.finishCode !== "" ? well.hand.finishCode : well.hand.pendingOnFinish ? well.hand.pendingCode : ""

                    objectName: "finishCard"
                    width: well.cardWidth
                    scale: 1.08
                    transformOrigin: Item.Bottom
                    visible: shown !== ""
                    code: shown
                    wild: well.hand.isJokerCode(shown)
                }

                HintGlow {
                    anchors.fill: parent
                    visible: well.table.finishdeskglow && well.hand.count === 14
                }
            }

            Label {
                objectName: "finishLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Finish Slot"
                size: Theme.captionSize
                weight: Font.Bold
            }
        }
    }
}
