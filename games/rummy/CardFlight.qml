// A card back that flies between the deck, the pile and a seat when another player draws or discards.
import QtQuick
import Parlour.Tables

Item {
    id: flight

    property point start
    property point end

    function fly(from, to) {
        start = from;
        end = to;
        move.restart();
    }

    anchors.fill: parent
    z: 50

    PlayingCard {
        id: back

        objectName: "flyingCard"
        width: 84
        faceUp: false
        visible: move.running
        x: flight.start.x
        y: flight.start.y
    }

    ParallelAnimation {
        id: move

        NumberAnimation {
            target: back
            property: "x"
            from: flight.start.x
            to: flight.end.x
            duration: 500
            easing.type: Easing.InOutQuad
        }

        NumberAnimation {
            target: back
            property: "y"
            from: flight.start.y
            to: flight.end.y
            duration: 500
            easing.type: Easing.InOutQuad
        }

        NumberAnimation {
            target: back
            property: "rotation"
            from: -12
            to: 8
            duration: 500
        }
    }
}
