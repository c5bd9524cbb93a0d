// A playing card of any width, which turns over when `faceUp` changes.
import QtQuick
import Parlour.Kit
import Parlour.Tables

Item {
    id: card

    // A card code in any case, such as "RP10"; anything else shows the back.
    property string code
    property bool faceUp: true
    property bool selected: false
    // Marks the card as a wild joker.
    property bool wild: false
    // Shades a card that is out of play.
    property bool dimmed: false
    // Milliseconds for a turn; 0 turns it at once.
    property int flipDuration: Theme.smooth
    // From 0, face down, to 1, face up.
    property real turn: faceUp ? 1 : 0
    readonly property bool faceShown: turn > 0.5
    readonly property real unit: width / 120

    implicitWidth: 120
    implicitHeight: 166 * unit
    Accessible.role: Accessible.Graphic
    Accessible.name: CardCodes.spokenName(faceUp ? code : "")

    Item {
        anchors.centerIn: parent
        width: 120
        height: 166
        scale: card.unit * (1 + 0.08 * Math.sin(card.turn * Math.PI))

        Picture {
            anchors.centerIn: parent
            visible: card.selected
            name: "cards/card-glow"
        }

        Picture {
            anchors.centerIn: parent
            visible: !card.faceShown || card.code === ""
            name: CardCodes.pictureName("")
        }

        Picture {
            anchors.centerIn: parent
            visible: card.faceShown && card.code !== ""
            name: CardCodes.pictureName(card.code)
        }

        Picture {
            x: 5
            y: 116
            visible: card.wild && card.faceShown
            name: "cards/wild"
        }

        Rectangle {
            anchors.fill: parent
            visible: card.dimmed || card.selected
            radius: Theme.cardRadius
            color: card.dimmed ? Theme.row : "transparent"
            border.color: Theme.gold
            border.width: card.selected ? Theme.selectedBorder : 0
        }
    }

    transform: Scale {
        origin.x: card.width / 2
        xScale: Math.abs(Math.cos(card.turn * Math.PI))
    }

    Behavior on turn  {
        enabled: card.flipDuration > 0

        NumberAnimation {
            duration: card.flipDuration
            easing.type: Easing.InOutQuad
        }
    }
}
