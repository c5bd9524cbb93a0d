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
    // The free part of the head, between the title (or the items beside it) and the close knob, where a
    // passing message shows while the pop-up is open; in the pop-up's own units, as the panel stands when
    // it has grown.
    readonly property rect toastRoom: {
        const start = headerSlot.children.length > 0 ? headerSlot.x + headerSlot.childrenRect.x + headerSlot.childrenRect.width : popUp.title !== "" ? heading.x + heading.width : 0;
        const end = popUp.closable ? close.x : panel.width;
        const left = Math.max(Theme.popUpPadding, start + Theme.gap);
        const right = Math.min(panel.width - Theme.popUpPadding, end - Theme.gap);
        return Qt.rect(panel.x + left, panel.y, Math.max(0, right - left), popUp.headed ? head.height : Theme.headerHeight);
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
