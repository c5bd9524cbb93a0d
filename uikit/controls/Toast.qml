// The pill near the top of the screen that shows a passing message; taps go through it. It sits in the
// middle of the header, between the corner knobs, where a screen shows a title or past results and no
// control (or where the screen says): the foot of a screen holds the chips and bet buttons that the
// player is using as it shows. A long message wraps onto more lines.
import QtQuick
import Parlour.Kit

Rectangle {
    id: toast

    property alias text: label.text
    property bool shown: false
    // From the top of the screen, or where its foot lies when that is set; the screen's own choice.
    property real fromTop: (Theme.headerHeight - 64) / 2
    property real footAt: -1

    x: (parent.width - width) / 2
    y: footAt < 0 ? fromTop - (1 - opacity) * Theme.edgeGap : footAt - height + (1 - opacity) * Theme.edgeGap
    width: label.x + label.contentWidth + Theme.popUpPadding
    height: Math.max(64, label.height + Theme.edgeGap)
    radius: 32
    opacity: shown ? 1 : 0
    visible: opacity > 0
    color: Theme.barTop
    border.color: Theme.gold
    border.width: Theme.border
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    NineSlice {
        z: -1
        anchors.fill: parent
        anchors.margins: Theme.selectedBorder
        name: "kit/rack"
        corner: 40
    }

    Glyph {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        name: "info"
        ink: "gold"
    }

    Label {
        id: label

        objectName: "toastText"
        x: 68
        anchors.verticalCenter: parent.verticalCenter
        // Clear of the back knob at the left and the sound knobs at the right, on a 16:9 screen too.
        width: Math.min(720, toast.parent.width - 2 * Theme.edgeGap) - x - Theme.popUpPadding
        wrapMode: Text.Wrap
        // The app's own messages take a line or two; a reply's message that runs on is cut rather than let
        // cover the screen.
        maximumLineCount: 6
        elide: Text.ElideRight
        Accessible.ignored: true
    }

    Behavior on opacity  {
        NumberAnimation {
            duration: Theme.quick
        }
    }
}
