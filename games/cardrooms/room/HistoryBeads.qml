// The results of past rounds as beads, newest at the left and ringed in gold.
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
        spacing: 10

        Repeater {
            id: beads

            model: strip.history.rows

            delegate: Item {
                required property int index
                required property string text
                required property string kind

                width: 40
                height: 40

                Rectangle {
                    anchors.centerIn: parent
                    width: 48
                    height: 48
                    radius: 24
                    visible: parent.index === 0
                    color: "transparent"
                    border.color: Theme.gold
                    border.width: Theme.selectedBorder
                }

                Picture {
                    anchors.centerIn: parent
                    name: "rooms/bead-" + parent.kind
                }

                Label {
                    anchors.centerIn: parent
                    text: parent.text
                    size: Theme.captionSize
                    weight: Font.ExtraBold
                    shrinks: true
                    width: 36
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
}
