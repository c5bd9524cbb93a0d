// A value to copy, such as a UPI id or an address, with its copy knob.
import QtQuick
import Parlour.Kit

Well {
    id: line

    property alias text: value.text
    property string copyName

    signal copied

    implicitHeight: Theme.target
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Label {
        id: value

        x: Theme.edgeGap
        width: parent.width - x - knob.width - Theme.gap
        height: parent.height
        size: Theme.tabSize
        weight: Font.Bold
        color: Theme.gold
        elide: Text.ElideMiddle
    }

    RoundButton {
        id: knob

        objectName: line.copyName
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.target - 8
        height: width
        glyph: "copy"
        text: "Copy"
        enabled: line.text !== ""
        onClicked: line.copied()
    }
}
