// A passing message of a rummy table, as a pill on the line under the middle of the table; its kind gives
// its colours: "note" for the app's messages, "danger" for a move refused, "success" for a call to act.
import QtQuick
import Parlour.Kit

Rectangle {
    id: message

    property alias text: label.text
    property string kind: "note"
    // The widest a pill may grow; two stand side by side on the line.
    readonly property real widest: 620
    // Whether the text fits on the line without being made smaller.
    readonly property bool fits: label.implicitWidth + 48 <= widest

    width: Math.min(label.implicitWidth + 48, widest)
    height: 44
    radius: height / 2
    color: kind === "danger" ? Theme.danger : kind === "success" ? Theme.success : Theme.barTop
    border.color: kind === "danger" ? Theme.alert : kind === "success" ? Theme.successLine : Theme.gold
    border.width: Theme.border
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    Label {
        id: label

        anchors.centerIn: parent
        width: parent.width - 32
        horizontalAlignment: Text.AlignHCenter
        weight: Font.Bold
        shrinks: true
        Accessible.ignored: true
    }
}
