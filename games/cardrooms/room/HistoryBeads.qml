// The results of past rounds as beads, newest at the left and ringed in gold.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit

Well {
    id: strip

    // The room's HistoryStrip.
    required property var history

    width: 676
    height: 60
    radius: height / 2
    Accessible.role: Accessible.List
    Accessible.name: "Past rounds"

    Caption {
        anchors.centerIn: parent
        visible: beads.count === 0
        text: "No rounds yet"
    }

    Row {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, strip.width - 40)
        clip: true
        spacing: 10

        Repeater {
            id: beads

            model: strip.history.rows

            delegate: Item {
                required property int index
                required property string text
                required property string kind
                // A word, such as a hand's name, takes a pill in place of a bead.
                readonly property bool word: text.length > 3

                width: word ? label.implicitWidth + 24 : 40
                height: 40

                Rectangle {
                    anchors.centerIn: parent
                    width: 48
                    height: 48
                    radius: 24
                    visible: parent.index === 0 && !parent.word
                    color: "transparent"
                    border.color: Theme.gold
                    border.width: Theme.selectedBorder
                }

                Picture {
                    anchors.centerIn: parent
                    visible: !parent.word
                    name: "rooms/bead-" + parent.kind
                }

                Rectangle {
                    anchors.fill: parent
                    visible: parent.word
                    radius: height / 2
                    color: Theme.indigo
                    border.color: parent.index === 0 ? Theme.gold : Theme.fieldLine
                    border.width: parent.index === 0 ? Theme.selectedBorder : 1.5
                }

                Label {
                    id: label

                    anchors.centerIn: parent
                    text: parent.text
                    size: Theme.captionSize
                    weight: Font.ExtraBold
                    shrinks: !parent.word
                    width: parent.word ? implicitWidth : 36
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
}
