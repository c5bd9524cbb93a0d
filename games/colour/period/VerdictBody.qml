// What the win and loss pop-ups show of the round: its number, colour and size, the period, and the
// seconds until they close.
import QtQuick
import Parlour.Kit
import Parlour.Colour

Column {
    id: body

    required property CPV_Socket_Manager table
    required property bool won

    width: 536
    spacing: Theme.tightGap

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Picture {
            width: 72
            height: 72
            name: body.table.resultNumber !== "" ? "ColourPeriod/ball" + body.table.resultNumber : ""
        }

        Label {
            objectName: body.won ? "winText" : "lossText"
            anchors.verticalCenter: parent.verticalCenter
            text: body.table.resultColour + " · " + body.table.resultSize
            size: Theme.tileSize
            weight: Font.ExtraBold
        }
    }

    Amount {
        objectName: "winAmount"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: body.won
        text: "₹" + body.table.winAmount
        size: Theme.totalSize
    }

    Caption {
        objectName: body.won ? "winPeriod" : "lossPeriod"
        anchors.horizontalCenter: parent.horizontalCenter
        text: body.table.periodText
    }

    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        text: body.table.autoclose
    }
}
