// A bet area of colour prediction: a colour by its name, or a number on its ball, and the player's stake.
import QtQuick
import Parlour.Kit

Tappable {
    id: area

    required property string title
    required property string kind
    required property int own
    required property bool lit
    readonly property bool numbered: kind === "number"
    // The table's pack, which holds the balls and grounds.
    property string pack: "ColourWheel"
    readonly property alias pile: pile

    text: numbered ? "Number " + title : title
    Accessible.description: "Your bet " + own

    NineSlice {
        anchors.fill: parent
        name: area.pack + "/area-" + area.kind
        opacity: area.down ? 0.85 : 1
        scale: area.down ? 0.97 : 1

        Lattice {
            anchors.fill: parent
            anchors.margins: Theme.tightGap
        }

        Glow {
            visible: area.lit
        }
    }

    Picture {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: area.own > 0 ? -12 : 0
        visible: area.numbered
        name: area.numbered ? area.pack + "/ball" + area.title : ""
    }

    Label {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: area.own > 0 ? -14 : 0
        visible: !area.numbered
        text: area.title
        size: Theme.titleSize
        weight: Font.ExtraBold
    }

    Amount {
        objectName: area.objectName + "Own"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        visible: area.own > 0
        text: area.own
        size: Theme.captionSize
    }

    Item {
        id: pile

        anchors.fill: parent
        anchors.margins: 10
    }
}
