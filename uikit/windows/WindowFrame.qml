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

    anchors.fill: parent
    backGround: dim
    guiPanel: panel
    winOptions.inAnim: WindowAnim.Scale
    winOptions.inEase: EaseAnim.EaseOutBack

    Rectangle {
        id: dim

        anchors.fill: parent
        color: Theme.dim

        Blocker {
        }
    }

    NineSlice {
        id: panel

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
