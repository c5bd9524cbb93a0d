// Sparks that fly out from the middle and fade, for a token that reaches home or a match that is won.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit

Item {
    id: burst

    property real reach: 120
    property int count: 10
    property int duration: 700
    // From 0 to 1 during one burst.
    property real travel: 1

    function start() {
        flight.restart();
    }

    width: 1
    height: 1

    Repeater {
        model: burst.count

        delegate: Picture {
            required property int index
            readonly property real angle: 2 * Math.PI * index / burst.count

            x: Math.cos(angle) * burst.travel * burst.reach - width / 2
            y: Math.sin(angle) * burst.travel * burst.reach - height / 2
            width: 40
            height: 40
            name: "kit/sparkle"
            visible: flight.running
            opacity: 1 - burst.travel
            scale: 0.6 + burst.travel * 0.6
        }
    }

    NumberAnimation {
        id: flight

        target: burst
        property: "travel"
        from: 0
        to: 1
        duration: burst.duration
        easing.type: Easing.OutCubic
    }
}
