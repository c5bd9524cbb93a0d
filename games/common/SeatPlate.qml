// A player at a card table: portrait, name and amount, with a glow and a turn bar while `active`.
import QtQuick
import Parlour.Kit

Item {
    id: seat

    property alias name: nameLabel.text
    property alias amount: amountLabel.text
    property var image
    property alias fallback: avatar.fallback
    property bool bot: false
    property bool active: false
    // How much of the turn bar is filled, from 0 to 1; below 0 there is no bar.
    property real turn: -1
    // "green", or "red" when time is short.
    property alias turnKind: bar.kind
    // A word under the plate, such as "Packed", and the kind of its Tag.
    property alias status: statusTag.text
    property alias statusKind: statusTag.kind
    // Fades a player who is out of the round.
    property bool dimmed: false

    implicitWidth: 236
    implicitHeight: 92
    Accessible.role: Accessible.Grouping
    Accessible.name: name

    Plate {
        id: plate

        x: 42
        anchors.verticalCenter: parent.verticalCenter
        width: seat.width - x
        height: bar.visible ? 92 : 72

        Glow {
            visible: seat.active
        }

        Column {
            id: lines

            x: 56
            anchors.verticalCenter: parent.verticalCenter
            width: plate.width - x - Theme.gridGap
            opacity: seat.dimmed ? Theme.disabledOpacity : 1

            Label {
                id: nameLabel

                objectName: seat.objectName + "Name"
                width: lines.width
                weight: Font.Bold
            }

            Amount {
                id: amountLabel

                objectName: seat.objectName + "Amount"
                width: lines.width
                height: 30
                visible: text !== ""
                size: Theme.captionSize
            }

            ProgressBar {
                id: bar

                objectName: seat.objectName + "Turn"
                width: lines.width
                height: 11
                visible: seat.active && seat.turn >= 0
                kind: "green"
                value: seat.turn
            }
        }
    }

    Avatar {
        id: avatar

        image: seat.image
        anchors.verticalCenter: parent.verticalCenter
        anchors.horizontalCenter: plate.left
        size: seat.active ? 96 : 84

        Rectangle {
            anchors.fill: parent
            visible: seat.dimmed
            radius: width / 2
            color: Theme.row
        }
    }

    Tag {
        anchors.horizontalCenter: avatar.horizontalCenter
        y: seat.height - 20
        visible: seat.bot
        text: "BOT"
    }

    Tag {
        id: statusTag

        objectName: seat.objectName + "Status"
        x: plate.x + lines.x
        y: plate.y + plate.height - 4
        visible: text !== ""
    }
}
