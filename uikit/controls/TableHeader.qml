// The top of a game: the back knob and the title at the left, and its children and the sound knobs at the right.
import QtQuick
import Parlour.Kit

Item {
    id: header

    property alias title: heading.text
    property alias subtitle: caption.text
    // The most room that the title may take.
    property real titleWidth: 290
    property alias soundToggles: toggles.visible
    // The room that the title and the knobs leave between them, in the header's units, for seats that line
    // the top of a table: from the end of the title's room to the first knob, above the header's foot.
    readonly property real titleEnd: titles.x + header.titleWidth
    readonly property real knobsStart: knobs.x
    readonly property real foot: Math.max(titles.y + titles.height, knobs.y + knobs.height)
    // Further knobs, placed before the sound knobs.
    default property alias actions: extras.data
    // Where a screen's own knobs go, made elsewhere.
    readonly property alias actionRow: extras

    signal backClicked

    width: parent.width
    height: 100

    BackKey {
        enabled: header.visible
        onPressed: header.backClicked()
    }

    RoundButton {
        id: back

        objectName: "back"
        x: Theme.edgeGap
        anchors.verticalCenter: parent.verticalCenter
        glyph: "back"
        text: "Back"
        onClicked: header.backClicked()
    }

    // The room kept for the title and the line under it, whatever their length.
    Column {
        id: titles

        objectName: "titleRoom"
        x: Math.max(back.x + back.width + Theme.gap, Math.min(160, (header.width - Theme.longSide) / 2))
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: caption.visible ? -4 : 0
        spacing: -2

        Title {
            id: heading

            objectName: "title"
            width: Math.min(implicitWidth, header.titleWidth)
            size: caption.visible ? Theme.buttonSize : Theme.titleSize
        }

        Caption {
            id: caption

            objectName: "subtitle"
            width: header.titleWidth
            visible: text !== ""
        }
    }

    Row {
        id: knobs

        anchors.right: parent.right
        anchors.rightMargin: Theme.edgeGap
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.panelPadding

        Row {
            id: extras

            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.panelPadding
        }

        SoundToggles {
            id: toggles
        }
    }
}
