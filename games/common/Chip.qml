// A gaming chip; a value that has no picture of its own is written on the blank one.
import QtQuick
import Parlour.Kit

Item {
    id: chip

    property int value: 10
    // What the blank chip reads.
    property string text: value
    // 62 on the table, 76 in the rack, 100 when selected.
    property real size: 76
    property bool selected: false
    readonly property var printedValues: [10, 50, 100, 500, 1000, 5000]
    readonly property bool printed: printedValues.includes(value)

    width: size
    height: size
    Accessible.role: Accessible.Graphic
    Accessible.name: "Chip " + value

    Item {
        anchors.centerIn: parent
        scale: chip.width / 76

        Picture {
            anchors.centerIn: parent
            visible: chip.selected
            name: "cards/chip-glow"
        }

        Picture {
            anchors.centerIn: parent
            name: "cards/chip-" + (chip.printed ? chip.value : "blank")
        }

        Label {
            anchors.centerIn: parent
            width: 48
            horizontalAlignment: Text.AlignHCenter
            visible: !chip.printed
            text: chip.text
            size: Theme.tabSize
            weight: Font.ExtraBold
            color: Theme.blackSuit
            shrinks: true
            Accessible.ignored: true
        }
    }
}
