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

    // The marker: the player's stake on the area in this round.
    NineSlice {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        width: Math.max(56, marker.implicitWidth + 2 * Theme.gap)
        height: 30
        name: "kit/pill-gold"
        pill: true
        visible: area.own > 0

        Label {
            id: marker

            objectName: area.objectName + "Own"
            anchors.centerIn: parent
            text: area.own
            color: Theme.inkOnGold
            size: Theme.captionSize
            weight: Font.ExtraBold
        }
    }

    Item {
        id: pile

        anchors.fill: parent
        anchors.margins: 10
    }
}
