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
                    visible: well.table.wildCard !== ""
                    code: well.table.wildCard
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

                    readonly property string shown: well.hand.pendingCode !== "" && !well.hand.pendingOnFinish ? well.hand.pendingCode : well.table.pileCard

                    objectName: "pileTop"
                    width: 110
                    visible: shown !== ""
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
                    readonly property string shown: well.hand.finishCode !== "" ? well.hand.finishCode : well.hand.pendingOnFinish ? well.hand.pendingCode : ""

                    objectName: "finishCard"
                    width: 110
                    scale: 1.08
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
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Finish Slot"
                size: Theme.captionSize
                weight: Font.Bold
            }
        }
    }
}
