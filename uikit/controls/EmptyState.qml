// What a list shows in place of its rows when it has none.
import QtQuick
import Parlour.Kit

Column {
    id: notice

    property string text: "Nothing here yet"
    property string picture: "kit/empty"

    anchors.centerIn: parent
    width: parent.width - 2 * Theme.gap

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        height: Math.max(0, Math.min(160, notice.parent.height - 48))
        name: notice.picture
    }

    Label {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: notice.text
        color: Theme.muted
    }
}
