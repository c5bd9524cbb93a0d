// A coin fountain: each jump throws coins up from random points, and gravity brings them down again.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit

Item {
    id: fountain

    property int coinsCount: 5
    property real coinScale: 1
    // In units of `unit` per second and per second squared.
    property real gravity: 9.8
    property real lifeTime: 4
    property point v01: Qt.point(1, 2)
    property point v02: Qt.point(-1, 2)
    property real radius: 1
    property real unit: 60

    function between(from: real, to: real): real {
        return from + (to - from) * Math.random();
    }

    function jump() {
        for (let index = 0; index < coinsCount; ++index) {
            coin.createObject(fountain, {
                    "start": Qt.point(between(-radius, radius), between(-radius, radius)),
                    "velocity": Qt.point(between(v01.x, v02.x), between(v01.y, v02.y)),
                    "rotation": between(-30, 30)
                });
        }
    }

    Component {
        id: coin

        Picture {
            id: flying

            property point start
            property point velocity
            property real t: 0

            // p(t) = s + u t + a t² / 2, with y pointing up.
            x: (start.x + velocity.x * t) * fountain.unit - width / 2
            y: -(start.y + velocity.y * t - fountain.gravity * t * t / 2) * fountain.unit - height / 2
            width: 44 * fountain.coinScale
            height: width
            name: "Slot/coin"

            NumberAnimation {
                target: flying
                property: "t"
                running: true
                from: 0
                to: fountain.lifeTime
                duration: fountain.lifeTime * 1000
                onFinished: flying.destroy()
            }
        }
    }
}
