// The smallest and largest stake that one space takes; it flashes when a tap would go beyond them.
import QtQuick
import Parlour.Kit

Plate {
    id: plate

    property int low
    property int high
    property int flashes: 0

    width: 196
    height: 88
    trimmed: true
    Accessible.role: Accessible.StaticText
    Accessible.name: "Min " + low + ", Max " + high

    onFlashesChanged: flash.restart()

    Rectangle {
        id: glow

        anchors.fill: parent
        radius: Theme.panelRadius
        color: Theme.text
        opacity: 0
    }

    SequentialAnimation {
        id: flash

        NumberAnimation {
            target: glow
            property: "opacity"
            to: 0.7
            duration: 120
        }
        NumberAnimation {
            target: glow
            property: "opacity"
            to: 0
            duration: 480
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 0

        Row {
            spacing: Theme.tightGap

            Label {
                text: "Min"
                color: Theme.alert
                size: Theme.captionSize
            }
            Amount {
                objectName: "limitLow"
                text: (plate.low).toFixed(1)
                size: Theme.bodySize
            }
        }

        Row {
            spacing: Theme.tightGap

            Label {
                text: "Max"
                color: Theme.alert
                size: Theme.captionSize
            }
            Amount {
                objectName: "limitHigh"
                text: (plate.high).toFixed(1)
                size: Theme.bodySize
            }
        }
    }
}
