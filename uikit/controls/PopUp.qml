// A panel over the dimmed screen; its close knob only emits `closeRequested`, and the owner clears `shown`.
import QtQuick
import Parlour.Core
import Parlour.Kit

Item {
    id: popUp

    property bool shown: false
    property string title
    property bool closable: true
    property real panelWidth: 760
    // Follows the content; set it when the content fills its parent.
    property real panelHeight: body.y + body.childrenRect.height + padding
    property real padding: Theme.popUpPadding
    // Items for the space between the title and the close knob, such as tabs.
    property alias header: headerSlot.data
    default property alias content: body.data
    readonly property alias panel: panel
    readonly property bool headed: title !== "" || closable || headerSlot.children.length > 0
    property bool complete: false
    // The widest free part of the head, beside the title and the items in it and short of the close knob,
    // where a passing message shows while the pop-up is open; in the pop-up's own units, as the panel stands
    // when it has grown.
    readonly property rect toastRoom: {
        const taken = [];
        if (popUp.title !== "")
            taken.push([heading.x, heading.x + heading.width]);
        // The items of the head, and those that an item only groups, such as tabs and a balance in a row.
        for (let i = 0; i < headerSlot.children.length; ++i) {
            const item = headerSlot.children[i];
            if (!item.visible)
                continue;
            let parts = 0;
            for (let j = 0; j < item.children.length; ++j) {
                const part = item.children[j];
                if (part.visible && part.width > 0) {
                    taken.push([headerSlot.x + item.x + part.x, headerSlot.x + item.x + part.x + part.width]);
                    parts += 1;
                }
            }
            if (parts === 0)
                taken.push([headerSlot.x + item.x, headerSlot.x + item.x + item.width]);
        }
        taken.sort((a, b) => a[0] - b[0]);
        const end = (popUp.closable ? close.x : panel.width) - Theme.gap;
        let best = [0, 0];
        let from = Theme.popUpPadding;
        for (const span of taken.concat([[end + Theme.gap, end + Theme.gap]])) {
            const to = Math.min(span[0] - Theme.gap, end);
            if (to - from > best[1] - best[0])
                best = [from, to];
            from = Math.max(from, span[1] + Theme.gap);
        }
        return Qt.rect(panel.x + best[0], panel.y, Math.max(0, best[1] - best[0]), popUp.headed ? head.height : Theme.headerHeight);
    }

    signal closeRequested

    function follow() {
        if (shown) {
            PopUpUtil.ButtonClick(panel);
            panel.forceActiveFocus();
            OpenPopUps.opened(popUp);
        } else {
            PopUpUtil.ButtonCancel(panel);
            OpenPopUps.closed(popUp);
        }
    }

    anchors.fill: parent
    z: 100
    onShownChanged: {
        if (complete)
            follow();
    }
    Component.onCompleted: {
        complete = true;
        if (shown)
            follow();
    }
    Component.onDestruction: OpenPopUps.closed(popUp)

    BackKey {
        enabled: popUp.shown && popUp.closable
        onPressed: popUp.closeRequested()
    }

    Rectangle {
        objectName: "Blackin"
        anchors.fill: parent
        visible: false
        color: Theme.dim

        Blocker {
        }
    }

    NineSlice {
        id: panel

        objectName: popUp.objectName + "Panel"
        anchors.centerIn: parent
        width: Math.min(popUp.panelWidth, popUp.width - 2 * Theme.gap)
        height: Math.min(popUp.panelHeight, popUp.height - 2 * Theme.gap)
        visible: false
        name: "kit/pop-up"
        margin: 80
        corner: 48
        Accessible.role: Accessible.Dialog
        Accessible.name: popUp.title

        Blocker {
            onPressed: panel.forceActiveFocus()
        }

        Picture {
            x: Theme.selectedBorder
            y: Theme.selectedBorder
            width: panel.width - 2 * x
            height: Math.min(200, panel.height / 2)
            name: "kit/pop-up-light"
            fillMode: Image.Stretch
        }

        Item {
            id: head

            width: panel.width
            height: Theme.headerHeight
            visible: popUp.headed

            Lattice {
                anchors.fill: parent
                anchors.margins: Theme.tightGap
                anchors.bottomMargin: 0
            }

            Title {
                id: heading

                x: Theme.popUpPadding
                anchors.verticalCenter: headerSlot.verticalCenter
                width: Math.min(implicitWidth, close.x - x - Theme.gap)
                text: popUp.title
            }

            Item {
                id: headerSlot

                x: heading.x + (popUp.title ? heading.width + Theme.edgeGap : 0)
                y: 18
                width: (popUp.closable ? close.x - Theme.gap : head.width - Theme.popUpPadding) - x
                height: Theme.target
            }

            RoundButton {
                id: close

                objectName: popUp.objectName + "Close"
                x: head.width - width - Theme.edgeGap
                y: headerSlot.y
                visible: popUp.closable
                glyph: "close"
                text: "Close"
                onClicked: popUp.closeRequested()
            }

            Rule {
                anchors.top: parent.bottom
                width: parent.width
                opacity: 0.6
            }
        }

        Item {
            id: body

            x: popUp.padding
            y: popUp.headed ? head.height + Math.min(popUp.padding, Theme.edgeGap) : popUp.padding
            width: panel.width - 2 * x
            height: panel.height - y - popUp.padding
        }

        // A panel that is shrinking away takes no second tap.
        Blocker {
            visible: !popUp.shown
        }
    }
}
