// The pill near the top of the screen that shows a passing message; taps go through it. It sits in the
// middle of the header, between the corner knobs, where a screen shows a title and no control (or where the
// screen says): the foot of a screen holds the chips and bet buttons that the player is using as it shows.
// While a pop-up is open, whose frame would cut through the pill, the pill shows inside the front pop-up
// instead, in its head beside the title, where the message about its form is read, or across the top of a
// window in front, such as a message box. A long message wraps onto more lines.
import QtQuick
import Parlour.Kit

Rectangle {
    id: toast

    property alias text: label.text
    property bool shown: false
    // From the top of the screen, or where its foot lies when that is set, and how wide it may grow: the
    // screen's own choice.
    property real fromTop: (Theme.headerHeight - 64) / 2
    property real footAt: -1
    property real most: 720
    property real centre: parent.width / 2
    // The widest that the message runs before it wraps, in the screen's own place.
    readonly property real widest: Math.min(most, parent.width - 2 * Theme.edgeGap) - label.x - Theme.popUpPadding
    // The pill in the screen's place, as its message would set it there.
    readonly property rect own: {
        const lines = Math.max(1, Math.ceil(measure.advanceWidth / widest));
        const w = label.x + Math.min(measure.advanceWidth, widest) + Theme.popUpPadding;
        const h = Math.max(64, lines * label.font.pixelSize * 1.25 + Theme.edgeGap);
        return Qt.rect(centre - w / 2, footAt < 0 ? fromTop : footAt - h, w, h);
    }
    // The front pop-up or window, when the frame of an open one lies in the way of that place: a PopUp or a
    // window's frame, each with its `panel` and its `toastRoom`.
    readonly property var popUp: {
        const shown = OpenPopUps.open.filter(open => open.visible);
        const inWay = shown.some(open => {
                const panel = open.panel;
                const frame = open.mapToItem(toast.parent, panel.x, panel.y);
                return frame.x < own.x + own.width + Theme.tightGap && own.x - Theme.tightGap < frame.x + panel.width && frame.y < own.y + own.height + Theme.tightGap && own.y - Theme.tightGap < frame.y + panel.height;
            });
        return inWay ? shown[shown.length - 1] : null;
    }
    // The free part of the pop-up's head, in the toast's parent's units.
    readonly property rect room: {
        if (!popUp)
            return Qt.rect(0, 0, 0, 0);
        const free = popUp.toastRoom;
        const corner = popUp.mapToItem(toast.parent, free.x, free.y);
        return Qt.rect(corner.x, corner.y, free.width, free.height);
    }
    // Inside the pop-up's frame, clear of its border.
    readonly property real popUpLeft: popUp ? popUp.mapToItem(toast.parent, popUp.panel.x, 0).x + Theme.popUpPadding / 2 : 0

    x: popUp ? Math.max(popUpLeft, Math.min(room.x + (room.width - width) / 2, room.x + room.width - width)) : centre - width / 2
    y: popUp ? room.y + Math.max(Theme.tightGap, (room.height - height) / 2) - (1 - opacity) * Theme.edgeGap : footAt < 0 ? fromTop - (1 - opacity) * Theme.edgeGap : footAt - height + (1 - opacity) * Theme.edgeGap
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
        // Clear of the back knob at the left and the sound knobs at the right, on a 16:9 screen too; in a
        // pop-up, as wide as its head has room for, or a little wider over its title.
        width: toast.popUp ? Math.min(toast.widest, Math.max(toast.room.width, 360) - x - Theme.popUpPadding) : toast.widest
        wrapMode: Text.Wrap
        // The app's own messages take a line or two; a reply's message that runs on is cut rather than let
        // cover the screen.
        maximumLineCount: 6
        elide: Text.ElideRight
        Accessible.ignored: true
    }

    TextMetrics {
        id: measure

        font: label.font
        text: toast.text
    }

    Behavior on opacity  {
        NumberAnimation {
            duration: Theme.quick
        }
    }
}
