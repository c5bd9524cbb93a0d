// The last winning numbers, newest first, in a well along the top; a tap opens them all.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit

Tappable {
    id: strip

    property var rows: []
    property real maxWidth: 644
    readonly property int shown: Math.max(0, Math.min(rows.length, 12, Math.floor((maxWidth - 20) / 52)))

    width: Math.min(maxWidth, Math.max(300, shown * 52 + 20))
    height: 64
    text: "Winning numbers"

    Well {
        anchors.fill: parent
        radius: height / 2
    }

    Row {
        anchors.centerIn: parent
        spacing: 4

        Repeater {
            model: strip.rows.slice(0, strip.shown)

            PocketPill {
                required property var modelData
                required property int index

                objectName: "past" + index
                text: modelData.text
                colour: modelData.colour
                border.color: index === 0 ? Theme.gold : Theme.line
            }
        }
    }

    Caption {
        anchors.centerIn: parent
        visible: strip.rows.length === 0
        text: "No rounds yet"
    }
}
