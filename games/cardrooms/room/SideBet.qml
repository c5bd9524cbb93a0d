// A small bet area of a room with many: its name, or a suit's pip, and the player's stake once there is one.
import QtQuick
import Parlour.Kit
import Parlour.Tables

Tappable {
    id: area

    required property string title
    required property string kind
    required property int own
    required property bool lit
    // A picture beside the title, such as "cards/hearts".
    property string pip
    readonly property alias pile: pile

    text: title
    Accessible.description: "Your bet " + own

    AreaFrame {
        anchors.fill: parent
        kind: area.kind
        lit: area.lit
        opacity: area.down ? 0.85 : 1
        scale: area.down ? 0.97 : 1
    }

    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: area.own > 0 ? -12 : 0
        spacing: 6

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            visible: area.pip !== ""
            width: 44
            height: 44
            name: area.pip
        }

        Label {
            anchors.verticalCenter: parent.verticalCenter
            visible: area.pip === ""
            text: area.title
            size: Theme.bodySize
            weight: Font.ExtraBold
        }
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
