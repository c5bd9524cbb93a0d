// A carousel of the items declared in it, with previous and next knobs and a dot for each.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit

Item {
    id: carousel

    default property alias slides: row.data
    property int current: 0
    readonly property int count: row.children.length
    property bool autoScroll: false
    // Seconds between two slides with `autoScroll`, and canvas units per second.
    property real changeTime: 4
    property real speed: 3000
    property int easeSlide: Easing.OutCubic

    function step(by: int) {
        current = count > 0 ? (current + by + count) % count : 0;
    }

    clip: true

    Row {
        id: row

        readonly property Item shown: children[carousel.current] ?? null

        x: shown ? (carousel.width - shown.width) / 2 - shown.x : 0

        Behavior on x  {
            NumberAnimation {
                duration: 1000 * carousel.width / carousel.speed
                easing.type: carousel.easeSlide
            }
        }
    }

    RoundButton {
        objectName: carousel.objectName + "Previous"
        anchors.verticalCenter: parent.verticalCenter
        glyph: "back"
        text: "Previous"
        onClicked: carousel.step(-1)
    }

    RoundButton {
        objectName: carousel.objectName + "Next"
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        glyph: "next"
        text: "Next"
        onClicked: carousel.step(1)
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: Theme.tightGap

        Repeater {
            model: carousel.count

            Rectangle {
                required property int index

                width: index === carousel.current ? 2 * height : height
                height: Theme.gridGap
                radius: height / 2
                color: index === carousel.current ? Theme.gold : Theme.line
            }
        }
    }

    Timer {
        interval: 1000 * carousel.changeTime
        running: carousel.autoScroll && carousel.visible
        repeat: true
        onTriggered: carousel.step(1)
    }
}
