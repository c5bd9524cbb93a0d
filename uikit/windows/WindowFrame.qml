// The usual body of a PopUpsController: a panel that springs up over the dimmed screen.
import QtQuick
import Parlour.Kit

GuiFader_v2 {
    id: frame

    // Names the window for screen readers.
    property string title
    property real panelWidth: 760
    // Follows the content; set it when the content fills its parent.
    property real panelHeight: body.childrenRect.height + 2 * Theme.popUpPadding
    default property alias content: body.data
    readonly property alias panel: panel
    // Where a passing message shows while the window stands in front: across the top of the panel, inside
    // its frame; in the frame's own units, as the panel stands when it has grown.
    readonly property rect toastRoom: Qt.rect(panel.x + Theme.popUpPadding, panel.y, Math.max(0, panel.width - 2 * Theme.popUpPadding), Theme.headerHeight)

    anchors.fill: parent
    backGround: dim
    guiPanel: panel
    winOptions.inAnim: WindowAnim.Scale
    winOptions.inEase: EaseAnim.EaseOutBack
    // Among the open pop-ups from its making, in front of those before it, until it goes; once it is closed
    // and hidden, the toast no longer counts it.
    Component.onCompleted: OpenPopUps.opened(frame)
    Component.onDestruction: OpenPopUps.closed(frame)

    Rectangle {
        id: dim

        anchors.fill: parent
        color: Theme.dim

        Blocker {
        }
    }

    NineSlice {
        id: panel

        objectName: (frame.parent ? frame.parent.objectName : "") + "Panel"
        anchors.centerIn: parent
        width: Math.min(frame.panelWidth, frame.width - 2 * Theme.gap)
        height: Math.min(frame.panelHeight, frame.height - 2 * Theme.gap)
        name: "kit/pop-up"
        margin: 80
        corner: 48
        Accessible.role: Accessible.Dialog
        Accessible.name: frame.title

        Picture {
            x: Theme.selectedBorder
            y: Theme.selectedBorder
            width: panel.width - 2 * x
            height: Math.min(200, panel.height / 2)
            name: "kit/pop-up-light"
            fillMode: Image.Stretch
        }

        Item {
            id: body

            anchors.fill: parent
            anchors.margins: Theme.popUpPadding
        }
    }
}
