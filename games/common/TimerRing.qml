// The seconds left, inside a ring that empties with them.
import QtQuick
import Parlour.Kit

Item {
    id: timer

    property alias text: seconds.text
    // How much of the ring is left, from 0 to 1.
    property real value: 1
    // Turns the ring red for the last seconds.
    property bool urgent: false
    property real size: 110

    width: size
    height: size

    Picture {
        anchors.centerIn: parent
        scale: timer.width / 110
        name: "cards/timer"
    }

    Arc {
        anchors.fill: parent
        anchors.margins: timer.width * 0.059
        thickness: timer.width * 0.082
        color: timer.urgent ? Theme.alert : Theme.gold
        value: timer.value
    }

    Label {
        id: seconds

        objectName: timer.objectName + "Text"
        anchors.centerIn: parent
        width: timer.width * 0.62
        horizontalAlignment: Text.AlignHCenter
        size: Theme.timerSize * timer.width / 120
        shrinks: true
    }
}
