// The flight: the drifting sky, the axes that grow with the flight, the rocket on its glowing trail, the big
// multiplier, the explosion at the crash and, between flights, the countdown over the launch pad.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Parlour.Kit
import Parlour.Crash

Item {
    id: view

    required property AviatorManager manager
    readonly property YAxisMovement axes: manager.y_axis_object
    readonly property bool flying: axes.phase === YAxisMovement.Flying
    readonly property bool crashed: axes.phase === YAxisMovement.Crashed
    // The plot: its origin and its far corner inside the view.
    readonly property real plotLeft: 76
    readonly property real plotBottom: height - 54
    readonly property real plotRight: width - 24
    readonly property real plotTop: 28
    // The rocket, where the latest multiplier puts it.
    readonly property real rocketX: plotLeft + (plotRight - plotLeft) * Math.min(1, manager.flightTime / axes.timeSpan)
    readonly property real rocketY: plotBottom - (plotBottom - plotTop) * Math.min(1, (manager.multiply_timer - 1) / (axes.multiplierSpan - 1))
    // The trail leaves the origin flat and bends up towards the rocket.
    readonly property real bendX: plotLeft + (rocketX - plotLeft) * 0.6
    property real drift: 1145
    // The stars of a field: where they are, as shares of the view, their radius and how bright they are.
    readonly property var starDots: {
        let seed = 7;
        const next = () => (seed = (seed * 16807) % 2147483647) / 2147483647;
        const dots = [];
        for (let i = 0; i < 90; ++i)
            dots.push({
                    "x": next(),
                    "y": next(),
                    "r": 0.6 + 1.1 * next(),
                    "opacity": 0.25 + 0.65 * next()
                });
        return dots;
    }

    objectName: "flightView"
    clip: true
    Accessible.role: Accessible.Animation
    Accessible.name: "Flight"

    // A new round sets the sky drifting again.
    readonly property int rounds: manager.announcedRounds

    onRoundsChanged: driftAnimation.restart()

    NumberAnimation {
        id: driftAnimation

        target: view
        property: "drift"
        from: 1145
        to: -5200
        duration: 120000
    }

    Picture {
        anchors.fill: parent
        name: "Aviator/backdrop"
        fillMode: Image.Stretch
        mipmap: false
    }

    // Two star fields side by side drift leftwards while a round is announced; their ends meet without a
    // seam. The stars are dots, crisp at any density, rather than a picture as large as the view.
    Item {
        id: stars

        readonly property real offset: ((view.drift % view.width) + view.width) % view.width

        anchors.fill: parent

        Repeater {
            model: 2

            Item {
                id: field

                required property int index

                x: stars.offset - view.width * index
                width: view.width
                height: view.height

                Repeater {
                    model: view.starDots

                    Rectangle {
                        required property var modelData

                        x: modelData.x * field.width - modelData.r
                        y: modelData.y * field.height - modelData.r
                        width: 2 * modelData.r
                        height: width
                        radius: modelData.r
                        antialiasing: true
                        color: Theme.text
                        opacity: modelData.opacity
                    }
                }

                Repeater {
                    model: [Qt.point(0.262, 0.297), Qt.point(0.764, 0.743)]

                    Picture {
                        required property point modelData

                        x: modelData.x * field.width - width / 2
                        y: modelData.y * field.height - height / 2
                        name: "Aviator/spark"
                    }
                }
            }
        }
    }

    // The axes and their marks.
    Repeater {
        model: view.axes.multiplierMarks

        Item {
            id: mark

            required property var modelData
            readonly property real at: view.plotBottom - (view.plotBottom - view.plotTop) * (modelData.value - 1) / (view.axes.multiplierSpan - 1)

            visible: at >= view.plotTop - 4

            Rectangle {
                x: view.plotLeft
                y: mark.at
                width: view.plotRight - view.plotLeft
                height: 1
                color: Theme.text
                opacity: 0.1
            }

            Caption {
                x: 0
                y: mark.at - height / 2
                width: view.plotLeft - 12
                height: 30
                horizontalAlignment: Text.AlignRight
                text: mark.modelData.text
            }
        }
    }

    Repeater {
        model: view.axes.timeMarks

        Item {
            id: tick

            required property var modelData
            readonly property real at: view.plotLeft + (view.plotRight - view.plotLeft) * modelData.value / view.axes.timeSpan

            visible: at <= view.plotRight + 4

            Rectangle {
                x: tick.at
                y: view.plotBottom
                width: 1.5
                height: 7
                color: Theme.fieldLine
            }

            Caption {
                x: tick.at - 40
                y: view.plotBottom + 12
                width: 80
                height: 30
                horizontalAlignment: Text.AlignHCenter
                text: tick.modelData.text
            }
        }
    }

    Rectangle {
        x: view.plotLeft
        y: view.plotTop - 8
        width: 1.5
        height: view.plotBottom - y
        color: Theme.fieldLine
    }

    Rectangle {
        x: view.plotLeft
        y: view.plotBottom
        width: view.plotRight - view.plotLeft
        height: 1.5
        color: Theme.fieldLine
    }

    // The rocket flies in front of the multiplier.
    Label {
        objectName: "multiplier"
        x: view.plotLeft + 24
        y: 34
        height: 160
        visible: view.manager.amountShown
        text: view.manager.amount
        size: Theme.multiplierSize
        weight: Font.Black
        color: view.crashed ? Theme.loss : Theme.text
        style: Text.Raised
        styleColor: "#8002010F"
    }

    // The trail stays, frozen, over the explosion until the view is reset.
    Shape {
        id: trail

        anchors.fill: parent
        visible: view.flying || view.crashed

        ShapePath {
            strokeColor: "transparent"
            fillGradient: LinearGradient {
                x1: 0
                y1: view.rocketY
                x2: 0
                y2: view.plotBottom
                GradientStop {
                    position: 0
                    color: "#8CFFB03A"
                }
                GradientStop {
                    position: 1
                    color: "#0FF0489A"
                }
            }
            startX: view.plotLeft
            startY: view.plotBottom
            PathQuad {
                x: view.rocketX
                y: view.rocketY
                controlX: view.bendX
                controlY: view.plotBottom
            }
            PathLine {
                x: view.rocketX
                y: view.plotBottom
            }
        }

        ShapePath {
            strokeColor: "#59FF9A3A"
            strokeWidth: 16
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: view.plotLeft
            startY: view.plotBottom
            PathQuad {
                x: view.rocketX
                y: view.rocketY
                controlX: view.bendX
                controlY: view.plotBottom
            }
        }

        ShapePath {
            strokeWidth: 7
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            strokeColor: "#FF9A3A"
            startX: view.plotLeft
            startY: view.plotBottom
            PathQuad {
                x: view.rocketX
                y: view.rocketY
                controlX: view.bendX
                controlY: view.plotBottom
            }
        }

        ShapePath {
            strokeColor: "#80FFD666"
            strokeWidth: 1.5
            fillColor: "transparent"
            strokeStyle: ShapePath.DashLine
            dashPattern: [2, 5]
            startX: view.rocketX
            startY: view.rocketY
            PathLine {
                x: view.rocketX
                y: view.plotBottom
            }
        }
    }

    Picture {
        // A slight sway while it flies.
        property real sway

        objectName: "rocket"
        x: view.rocketX - width / 2 + 20
        y: view.rocketY - height / 2 - 20
        width: 180
        height: 180
        visible: view.flying
        name: "Aviator/rocket"
        // The picture points up and to the right; it turns to follow the trail.
        rotation: 45 + sway + Math.atan2(view.rocketY - view.plotBottom, Math.max(1, view.rocketX - view.bendX)) * 180 / Math.PI
        transformOrigin: Item.Center
        Accessible.role: Accessible.Graphic
        Accessible.name: "Rocket"

        SequentialAnimation on sway  {
            running: view.flying
            loops: Animation.Infinite

            NumberAnimation {
                from: -3
                to: 3
                duration: 600
                easing.type: Easing.InOutSine
            }

            NumberAnimation {
                from: 3
                to: -3
                duration: 600
                easing.type: Easing.InOutSine
            }
        }
    }

    Picture {
        id: explosion

        objectName: "explosion"
        x: view.rocketX - width / 2
        y: view.rocketY - height / 2
        width: 300
        height: 300
        visible: view.crashed
        name: "Aviator/explosion"
        // It bursts in from a third of this size, never larger.
        atDrawnSize: true
        Accessible.role: Accessible.Graphic
        Accessible.name: "Explosion"
        onVisibleChanged: {
            if (visible)
                burst.restart();
        }

        ParallelAnimation {
            id: burst

            NumberAnimation {
                target: explosion
                property: "scale"
                from: 0.3
                to: 1
                duration: 420
                easing.type: Easing.OutBack
            }

            NumberAnimation {
                target: explosion
                property: "opacity"
                from: 1
                to: 0.85
                duration: 1600
            }
        }
    }

    // Between flights.
    Item {
        anchors.fill: parent
        visible: view.manager.waiting

        Picture {
            objectName: "launchPad"
            x: view.width * 0.18 - width / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 260
            height: 220
            name: "Aviator/launch-pad"
            atDrawnSize: true
            Accessible.role: Accessible.Graphic
            Accessible.name: "Rocket on its launch pad"
        }

        Picture {
            objectName: "countdown"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -24
            width: 220
            height: 220
            visible: view.manager.countdownPicture >= 0
            name: visible ? "Aviator/countdown" + (view.manager.countdownPicture + 1) : ""
            atDrawnSize: true
            Accessible.role: Accessible.StaticText
            Accessible.name: view.manager.countdownPicture + 1 + " seconds to take-off"
        }

        Title {
            objectName: "waiting"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height / 2 + 100
            text: "Place your bets"
            size: Theme.titleSize
        }
    }

    NineSlice {
        anchors.fill: parent
        name: "Aviator/frame"
        margin: 4
        corner: 28
    }
}
