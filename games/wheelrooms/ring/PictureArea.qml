// A narrow bet area of a wheel room: a medallion, its name, and below them the table's total and the
// player's own stake.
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
    // The medallion, such as "AnimalRoulette/animal-1".
    property string badge
    readonly property real footHeight: 60

    text: title
    Accessible.description: "Total " + total + ", your bet " + own

    AreaFrame {
        anchors.fill: parent
        kind: area.kind
        lit: area.lit
        footHeight: area.footHeight
        opacity: area.down ? 0.85 : 1
        scale: area.down ? 0.97 : 1
    }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: 62
        height: 62
        name: area.badge
        scale: area.lit ? 1.08 : 1

        Behavior on scale  {
            NumberAnimation {
                duration: Theme.quick
            }
        }
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 62
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        text: area.title
        size: Theme.bodySize
        weight: Font.ExtraBold
        shrinks: true
    }

    Column {
        x: 10
        y: parent.height - area.footHeight + 2
        width: parent.width - 20
        spacing: -4

        // The rows stay as the bets come in, and only their figures change: the table's total, then the
        // player's own stake.
        Repeater {
            model: [{
                    "caption": "Total",
                    "name": "Total",
                    "ink": Theme.text
                }, {
                    "caption": "Bet",
                    "name": "Own",
                    "ink": Theme.gold
                }]

            delegate: Item {
                id: line

                required property var modelData
                required property int index

                width: parent.width
                height: 28

                Caption {
                    id: caption

                    anchors.verticalCenter: parent.verticalCenter
                    text: line.modelData.caption
                    color: Theme.muted
                }

                Label {
                    objectName: area.objectName + line.modelData.name
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    // A large total shrinks rather than run into its caption.
                    width: parent.width - caption.implicitWidth - Theme.tightGap
                    horizontalAlignment: Text.AlignRight
                    text: line.index === 0 ? area.total : area.own
                    color: line.modelData.ink
                    size: Theme.captionSize
                    weight: Font.ExtraBold
                    shrinks: true
                }
            }
        }
    }
}
