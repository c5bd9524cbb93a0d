// A bet area: its name, the coins thrown into it, the table's total and the player's own stake.
import QtQuick
import Parlour.Kit
import Parlour.Tables

Tappable {
    id: area

    required property string title
    required property string kind
    required property int total
    required property int own
    required property bool lit
    // Where coins land, in the area's own coordinates.
    readonly property alias pile: pile
    readonly property real footHeight: 76

    text: title
    Accessible.description: "Total " + total + ", your bet " + own

    AreaFrame {
        anchors.fill: parent
        kind: area.kind
        lit: area.lit
        footHeight: area.footHeight
        opacity: area.down ? 0.85 : 1
        scale: area.down ? 0.985 : 1
    }

    Label {
        x: 20
        y: 12
        width: parent.width - 40
        text: area.title
        size: Theme.titleSize
        weight: Font.ExtraBold
    }

    Item {
        id: pile

        x: 24
        y: 64
        width: parent.width - 48
        height: parent.height - area.footHeight - 72
    }

    Grid {
        x: 20
        y: parent.height - area.footHeight + 6
        width: parent.width - 40
        columns: 2
        rowSpacing: -4

        Caption {
            width: parent.width / 2
            text: "Total"
            color: Theme.text
        }

        Label {
            objectName: area.objectName + "Total"
            width: parent.width / 2
            horizontalAlignment: Text.AlignRight
            text: area.total
            size: Theme.tabSize
            weight: Font.ExtraBold
        }

        Caption {
            width: parent.width / 2
            text: "Your bet"
            color: Theme.text
        }

        Amount {
            objectName: area.objectName + "Own"
            width: parent.width / 2
            horizontalAlignment: Text.AlignRight
            text: area.own
            size: Theme.tabSize
        }
    }
}
