// A named value of a summary: the name on the left, the value on the right.
import QtQuick
import Parlour.Kit

Item {
    property alias title: name.text
    property alias value: shown.text
    property alias ink: shown.color

    implicitHeight: 40

    Label {
        id: name

        anchors.verticalCenter: parent.verticalCenter
        color: Theme.muted
        size: Theme.tabSize
        weight: Font.Medium
    }

    Label {
        id: shown

        objectName: parent.objectName ? parent.objectName + "Value" : ""
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        size: Theme.tileSize
        weight: Font.ExtraBold
    }
}
