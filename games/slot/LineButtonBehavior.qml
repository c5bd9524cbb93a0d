// A pay line's button: its number on a disc of the line's colour while the line is played.
import QtQuick
import Parlour.Kit

Tappable {
    id: button

    required property int number
    required property bool selected
    property color colour: Theme.gold

    width: 56
    height: 56
    text: "Line " + number

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        scale: button.down ? 0.9 : 1
        color: button.selected ? button.colour : Theme.barBottom
        border.color: Theme.gold
        border.width: Theme.border
        opacity: button.enabled ? 1 : Theme.disabledOpacity

        Label {
            anchors.centerIn: parent
            text: button.number
            size: Theme.bodySize
            weight: Font.ExtraBold
            color: button.selected ? Theme.inkOnGold : Theme.text
            Accessible.ignored: true
        }
    }
}
