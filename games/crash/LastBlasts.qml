// The last crash points, newest first, as pills in a well.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit

Well {
    id: strip

    property alias model: pills.model

    radius: height / 2
    clip: true
    Accessible.role: Accessible.List
    Accessible.name: "Last crash points"

    Row {
        id: row

        x: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 9

        Repeater {
            id: pills

            Rectangle {
                required property int index
                required property string text
                required property int tier

                objectName: "lastBlast" + index
                visible: text !== ""
                width: Math.max(102, label.implicitWidth + 28)
                height: 42
                radius: height / 2
                color: tier === 2 ? Theme.gold : tier === 1 ? "#4A1C8C" : "#173C8F"
                Accessible.role: Accessible.StaticText
                Accessible.name: text

                Label {
                    id: label

                    anchors.centerIn: parent
                    text: parent.text
                    weight: Font.ExtraBold
                    color: parent.tier === 2 ? Theme.inkOnGold : parent.tier === 1 ? "#E6CCFF" : "#B5DBFF"
                }
            }
        }
    }

    Caption {
        anchors.centerIn: parent
        // The server may send empty places; a row of none but those is empty too.
        visible: row.implicitWidth === 0
        text: "No flights yet"
    }
}
