// A short word on a small coloured ground, such as BOT or a status.
import QtQuick
import Parlour.Kit

Rectangle {
    id: tag

    property alias text: label.text
    // "indigo", "gold", "green", "red" or "grey"
    property string kind: "indigo"
    readonly property var grounds: ({
            "gold": Theme.gold,
            "green": Theme.win,
            "red": Theme.redSuit,
            "grey": Theme.track
        })

    implicitWidth: label.implicitWidth + 14
    implicitHeight: 28
    radius: Theme.tagRadius
    color: grounds[kind] || Theme.indigo

    Label {
        id: label

        anchors.centerIn: parent
        size: Theme.captionSize
        weight: Font.ExtraBold
        color: tag.kind === "grey" ? Theme.muted : Theme.inkOn(tag.kind)
    }
}
