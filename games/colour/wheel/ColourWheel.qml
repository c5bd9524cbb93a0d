// The ten-sector wheel. It rests until the room names a number, then turns for two seconds and stops
// with that number under the pointer; the lit sector blinks there.
import QtQuick
import Parlour.Kit

Item {
    id: wheel

    // The number to turn to, or -1 at rest, and a count that changes with every spin.
    property int winning: -1
    property int spins: 0
    property int highlighted: -1

    width: 480
    height: 480

    onSpinsChanged: {
        if (winning < 0)
            return;
        // Sector n sits n × 36 degrees clockwise from the top, so the face turns back by that much.
        const rest = (360 - winning * 36) % 360;
        const turned = face.rotation % 360;
        spin.from = turned;
        spin.to = turned + 4 * 360 + ((rest - turned) % 360 + 360) % 360;
        spin.restart();
    }

    Picture {
        id: face

        objectName: "wheelFace"
        anchors.centerIn: parent
        width: 480
        height: 480
        name: "ColourWheel/wheel"
        // It turns, but keeps its size.
        atDrawnSize: true
        Accessible.role: Accessible.Graphic
        Accessible.name: wheel.winning >= 0 ? "Wheel on " + wheel.winning : "Wheel"

        NumberAnimation on rotation  {
            id: spin

            running: false
            duration: 2000
            easing.type: Easing.OutCubic
        }
    }

    Picture {
        objectName: "litSector"
        anchors.centerIn: parent
        width: 480
        height: 480
        visible: wheel.highlighted >= 0 && !spin.running
        name: "ColourWheel/lit"
        atDrawnSize: true
    }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -14
        name: "ColourWheel/pointer"
    }
}
