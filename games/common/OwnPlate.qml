// The player's own portrait, name and balance, at the foot of a table.
import QtQuick
import Parlour.Kit

Item {
    id: own

    property alias name: nameLabel.text
    property alias amount: amountLabel.text
    property var image
    property alias fallback: avatar.fallback
    property bool active: false
    // How much of the turn bar is filled, from 0 to 1; below 0 there is no bar.
    property real turn: -1
    property alias turnKind: bar.kind

    implicitWidth: 302
    implicitHeight: 88
    Accessible.role: Accessible.Grouping
    Accessible.name: name

    Plate {
        id: plate

        x: 44
        anchors.verticalCenter: parent.verticalCenter
        width: own.width - x
        height: bar.visible ? 94 : 76
        trimmed: true

        Glow {
            visible: own.active
        }

        Caption {
            id: nameLabel

            objectName: own.objectName + "Name"
            x: 58
            y: 8
            width: plate.width - x - Theme.gridGap
        }

        Coin {
            x: nameLabel.x
            anchors.verticalCenter: amountLabel.verticalCenter
            size: 26
        }

        Amount {
            id: amountLabel

            objectName: own.objectName + "Amount"
            x: nameLabel.x + 34
            y: 35
            width: plate.width - x - Theme.gridGap
            height: 34
        }

        ProgressBar {
            id: bar

            objectName: own.objectName + "Turn"
            x: nameLabel.x
            y: 72
            width: nameLabel.width
            height: 11
            visible: own.active && own.turn >= 0
            kind: "green"
            value: own.turn
        }
    }

    Avatar {
        id: avatar

        image: own.image
        anchors.verticalCenter: parent.verticalCenter
        size: 88
    }
}
