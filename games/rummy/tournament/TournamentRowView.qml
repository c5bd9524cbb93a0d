// One tournament: its name and money, its start and players, its countdown, the info knob and the button
// whose meaning follows the tournament's state.
import QtQuick
import Parlour.Kit
import Parlour.Tournament

Rectangle {
    id: row

    required property int index
    required property var model
    required property TournamnetHandler handler

    objectName: "tournamentRow" + index
    height: 176
    radius: Theme.rowRadius
    color: Theme.row
    border.color: Theme.line
    border.width: 2

    // A trophy, gold while the tournament can still be played.
    Rectangle {
        id: medal

        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 84
        height: 84
        radius: width / 2
        color: Theme.track
        border.color: row.model.picture === "blackwhite" ? Theme.line : Theme.gold
        border.width: 3

        Glyph {
            anchors.centerIn: parent
            name: "trophy"
            ink: row.model.picture === "blackwhite" ? "muted" : "gold"
            size: 48
        }
    }

    Column {
        x: medal.x + medal.width + 20
        anchors.verticalCenter: parent.verticalCenter
        width: stats.x - x - Theme.gap
        spacing: 4

        Label {
            objectName: "m_name" + row.index
            width: parent.width
            text: row.model.name
            size: Theme.tileSize
        }
        Text {
            objectName: "m_RegistrationDetail" + row.index
            width: parent.width
            text: row.handler.tagged(row.model.registration)
            textFormat: Text.StyledText
            color: Theme.muted
            visible: row.model.registration !== ""
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.family: Theme.fontFamily(Theme.captionSize, Font.DemiBold)
            font.pixelSize: Theme.captionSize
            Accessible.role: Accessible.StaticText
            Accessible.name: row.model.registration
        }
        Label {
            objectName: "m_start_time" + row.index
            width: parent.width
            text: "Starts " + row.model.startTime
            size: Theme.captionSize
            color: Theme.muted
        }
        Label {
            objectName: "m_TimeText" + row.index
            width: parent.width
            text: row.model.timeText
            color: Theme.win
            size: Theme.bodySize
            weight: Font.Bold
        }
    }

    Row {
        id: stats

        anchors.right: info.left
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        // A six-figure prize shrinks to its column, and the gap keeps it off the players' count.
        spacing: Theme.gap

        Repeater {
            model: [
                { title: "Entry", value: row.model.fee, name: "m_registration_fee" },
                { title: "Prize", value: row.model.prize, name: "m_winning_amount" },
                { title: "Players", value: row.model.players, name: "m_MaxPlayer" }
            ]

            Column {
                required property var modelData

                width: 116
                spacing: 4

                Label {
                    text: parent.modelData.title
                    size: Theme.captionSize
                    color: Theme.muted
                }
                Label {
                    objectName: parent.modelData.name + row.index
                    width: parent.width
                    text: parent.modelData.value
                    size: Theme.tileSize
                    shrinks: true
                    color: parent.modelData.title === "Players" ? Theme.text : Theme.gold
                }
            }
        }
    }

    RoundButton {
        id: info

        objectName: "info" + row.index
        anchors.right: action.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        glyph: "info"
        text: "Info " + row.model.name
        onClicked: row.handler.OpenInfoButton(row.index)
    }

    Button {
        id: action

        objectName: "action" + row.index
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        width: 200
        height: Theme.primaryTarget
        kind: row.model.picture === "green" ? "green" : row.model.action === "prize" ? "gold" : "indigo"
        enabled: row.model.buttonEnabled
        text: row.model.picture === "blackwhite" ? "" : row.model.buttonText
        Accessible.name: row.model.buttonText.replace(/<[^>]*>/g, "")
        onClicked: row.handler.act(row.index)

        Text {
            anchors.centerIn: parent
            visible: row.model.picture === "blackwhite"
            text: row.handler.tagged(row.model.buttonText)
            textFormat: Text.StyledText
            font.family: Theme.fontFamily(Theme.buttonSize, Font.ExtraBold)
            font.pixelSize: Theme.tabSize
            font.weight: Font.ExtraBold
        }
    }
}
