// A bet area: its name, the coins thrown into it, the table's total and the player's own stake.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Tables

Tappable {
    id: area

    required property string title
    required property string kind
    required property int total
    required property int own
    required property bool lit
    // Where coins land, in the area's own coordinates.
    readonly property alias pile: pile
    readonly property real footHeight: 76

    text: title
    Accessible.description: "Total " + total + ", your bet " + own

    AreaFrame {
        anchors.fill: parent
        kind: area.kind
        lit: area.lit
        footHeight: area.footHeight
        opacity: area.down ? 0.85 : 1
        scale: area.down ? 0.985 : 1
    }

    Label {
        x: 20
        y: 12
        width: parent.width - 40
        text: area.title
        size: Theme.titleSize
        weight: Font.ExtraBold
        shrinks: true
    }

    Item {
        id: pile

        x: 24
        y: 64
        width: parent.width - 48
        height: parent.height - area.footHeight - 72
    }

    Column {
        x: 16
        y: parent.height - area.footHeight + 6
        width: parent.width - 32
        spacing: -4

        // The rows stay as the bets come in, and only their figures change: the table's total, then the
        // player's own stake.
        Repeater {
            model: [{
                    "name": "Total",
                    "ink": Theme.text
                }, {
                    "name": "Own",
                    "ink": Theme.gold
                }]

            delegate: Item {
                id: line

                required property var modelData
                required property int index

                width: parent.width
                height: 34

                Caption {
                    id: caption

                    anchors.verticalCenter: parent.verticalCenter
                    text: line.index === 0 ? "Total" : area.width < 200 ? "Bet" : "Your bet"
                    color: Theme.text
                }

                Label {
                    objectName: area.objectName + line.modelData.name
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    // A large total shrinks rather than run into its caption.
                    width: parent.width - caption.implicitWidth - Theme.tightGap
                    horizontalAlignment: Text.AlignRight
                    shrinks: true
                    text: line.index === 0 ? area.total : area.own
                    color: line.modelData.ink
                    size: Theme.tabSize
                    weight: Font.ExtraBold
                }
            }
        }
    }
}
