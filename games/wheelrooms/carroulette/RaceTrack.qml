// The track of Car Roulette: its ring of lamps, and the car that races round the road inside them. A race
// runs three laps and stops in the fourth beside the first lamp of the make it is sent to.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.WheelRooms

LightRing {
    id: track

    // Whether the car shows, the make whose lamp it stops at, and a count that starts a race when it rises.
    property bool carShown: false
    property int stopAt: 0
    property int races: 0
    // Laps driven, from 0 to a little over 3.
    property real progress: 0
    // The road's middle, at the picture's own size.
    readonly property real roadX: 128
    readonly property real roadY: 152
    readonly property real angle: 2 * Math.PI * progress

    width: 420
    height: 460
    radius: 176
    radiusY: 200
    Accessible.name: "Race track"

    onRacesChanged: race.restart()

    NumberAnimation {
        id: race

        target: track
        property: "progress"
        from: 0
        to: 3 + track.stopAt / track.count
        duration: 3800
        easing.type: Easing.InOutSine
    }

    Picture {
        objectName: "car"
        x: track.width / 2 + track.roadX * Math.sin(track.angle) - width / 2
        y: track.height / 2 - track.roadY * Math.cos(track.angle) - height / 2
        width: 60
        height: 90
        visible: track.carShown
        name: "CarRoulette/car"
        // Nose along the road: the way it goes is the derivative of its place.
        rotation: Math.atan2(track.roadY * Math.sin(track.angle), track.roadX * Math.cos(track.angle)) * 180 / Math.PI + 90
        Accessible.role: Accessible.Graphic
        Accessible.name: "Car"
    }
}
