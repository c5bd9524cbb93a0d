// The results of past rounds as beads, newest at the left and ringed in gold.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit

Well {
    id: strip

    // The room's HistoryStrip.
    required property var history

    // The length that the room gives the strip where the title leaves it room.
    property real span: 676
    // On a 16:9 screen the safe area reaches the window's edge and the header's title starts after the back knob,
    // further in than on a wide one: the strip moves over and shortens by as much. Its parent fills the safe area.
    readonly property real lead: parent ? Math.max(0, Theme.edgeGap + Theme.target + Theme.gap - parent.x) : 0

    width: span - lead
    height: 60
    transform: Translate {
        x: strip.lead
    }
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
                required property string picture
                // A word, such as a hand's name, takes a pill in place of a bead.
                readonly property bool word: picture === "" && text.length > 3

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
                    visible: !parent.word && parent.kind !== ""
                    name: parent.kind !== "" ? "rooms/bead-" + parent.kind : ""
                }

                // A slot that has shown no round yet is an empty socket.
                Rectangle {
                    anchors.centerIn: parent
                    width: 36
                    height: 36
                    radius: 18
                    visible: !parent.word && parent.kind === "" && parent.picture === ""
                    color: "transparent"
                    border.color: Theme.fieldLine
                    border.width: 1.5
                }

                Rectangle {
                    anchors.fill: parent
                    visible: parent.word
                    radius: height / 2
                    color: Theme.indigo
                    border.color: parent.index === 0 ? Theme.gold : Theme.fieldLine
                    border.width: parent.index === 0 ? Theme.selectedBorder : 1.5
                }

                Picture {
                    anchors.centerIn: parent
                    visible: parent.picture !== ""
                    width: 34
                    height: 34
                    name: parent.picture
                }

                Label {
                    id: label

                    anchors.centerIn: parent
                    visible: parent.picture === ""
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
