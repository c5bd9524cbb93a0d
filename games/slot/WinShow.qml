// The win animation of one cell of the window: a copy of its symbol that blinks, swells, jumps or sparkles.
// Its cell makes it for the first win that the cell shows.
import QtQuick
import Parlour.Kit

Item {
    id: cell

    // A `WinSymbolBehavior::Kind`: 0 none, 1 blink, 2 scale, 3 jump, 4 sequence.
    property int kind: 0
    property int count: 1
    property int run: 0
    property bool particles: false
    property string sprite

    onRunChanged: restart()
    onKindChanged: {
        if (kind === 0)
            stopAll();
    }

    function stopAll() {
        blink.stop();
        swell.stop();
        jump.stop();
        sequence.stop();
        copy.opacity = 1;
        copy.scale = 1;
        copy.y = 0;
        copy.visible = false;
    }

    Component.onCompleted: restart()

    function restart() {
        stopAll();
        if (kind === 0)
            return;
        copy.visible = true;
        if (kind === 1)
            blink.restart();
        else if (kind === 2)
            swell.restart();
        else if (kind === 3)
            jump.restart();
        else
            sequence.restart();
    }

    Picture {
        anchors.centerIn: parent
        width: parent.width * 1.2
        height: parent.height * 1.2
        name: "Slot/cell-glow"
        visible: cell.particles
        opacity: 0.9
    }

    Picture {
        id: copy

        width: parent.width
        height: parent.height
        visible: false
        name: cell.sprite
    }

    SequentialAnimation {
        id: blink

        loops: cell.count
        NumberAnimation {
            target: copy
            property: "opacity"
            from: 1
            to: 0
            duration: 250
            easing.type: Easing.InSine
        }
        NumberAnimation {
            target: copy
            property: "opacity"
            from: 0
            to: 1
            duration: 250
            easing.type: Easing.InSine
        }
    }

    SequentialAnimation {
        id: swell

        loops: cell.count
        NumberAnimation {
            target: copy
            property: "scale"
            from: 1
            to: 1.1
            duration: 150
            easing.type: Easing.InSine
        }
        NumberAnimation {
            target: copy
            property: "scale"
            from: 1.1
            to: 1
            duration: 150
            easing.type: Easing.InSine
        }
    }

    SequentialAnimation {
        id: jump

        NumberAnimation {
            target: copy
            property: "scale"
            to: 2
            duration: 200
        }
        NumberAnimation {
            target: copy
            property: "y"
            to: cell.height * 0.4
            duration: 500
            easing.type: Easing.OutBounce
        }
        ParallelAnimation {
            NumberAnimation {
                target: copy
                property: "y"
                to: -cell.height
                duration: 500
                easing.type: Easing.InCirc
            }
            SequentialAnimation {
                PauseAnimation {
                    duration: 260
                }
                NumberAnimation {
                    target: copy
                    property: "scale"
                    to: 0
                    duration: 250
                }
            }
        }
        PropertyAction {
            target: copy
            property: "visible"
            value: false
        }
    }

    SequentialAnimation {
        id: sequence

        NumberAnimation {
            target: copy
            property: "rotation"
            from: -6
            to: 6
            duration: 300
        }
        NumberAnimation {
            target: copy
            property: "rotation"
            from: 6
            to: -6
            duration: 300
        }
        NumberAnimation {
            target: copy
            property: "rotation"
            from: -6
            to: 6
            duration: 300
        }
        NumberAnimation {
            target: copy
            property: "rotation"
            from: 6
            to: 0
            duration: 300
        }
    }
}
