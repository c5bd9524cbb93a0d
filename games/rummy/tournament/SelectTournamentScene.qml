// The tournament list: a row per tournament, the info panel with its rounds and prizes, and the winners.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Tournament

Scene {
    id: screen

    objectName: "selectTournamentScene"

    TournamnetHandler {
        id: manager
    }

    TableHeader {
        title: "Tournaments"
        subtitle: "Rummy, round by round"
        onBackClicked: manager.OnCloseTournamtes()
    }

    Panel {
        parent: screen.safe
        x: 40
        y: 112
        width: parent.width - 80
        height: parent.height - y - 28

        ScrollList {
            objectName: "tournaments"
            x: Theme.gap
            y: Theme.gap
            width: parent.width - 2 * Theme.gap
            height: parent.height - 2 * Theme.gap
            spacing: Theme.gap
            model: manager.tournaments
            loading: manager.loading
            emptyText: "No tournaments are open just now"

            delegate: TournamentRowView {
                width: ListView.view.width
                handler: manager
            }
        }
    }

    PopUp {
        objectName: "InfoPenal"
        shown: manager.InfoPenal
        title: manager.infoTitle
        panelWidth: 980
        onCloseRequested: manager.closeInfo()

        Column {
            width: parent.width
            spacing: Theme.gap

            Row {
                spacing: 36

                Repeater {
                    model: [
                        { title: "Start date", value: manager.turnamateInfoReference.StartDate, name: "StartDate" },
                        { title: "Entry", value: manager.turnamateInfoReference.RegistrationFee, name: "RegistrationFee" },
                        { title: "Prize", value: manager.turnamateInfoReference.WinAmout, name: "WinAmout" },
                        { title: "Players", value: manager.turnamateInfoReference.MaximumPlayer, name: "MaximumPlayer" }
                    ]

                    Column {
                        required property var modelData

                        spacing: 4

                        Label {
                            text: parent.modelData.title
                            size: Theme.captionSize
                            color: Theme.muted
                        }
                        Label {
                            objectName: parent.modelData.name
                            text: parent.modelData.value
                            size: Theme.balanceSize
                            color: Theme.gold
                        }
                    }
                }
            }

            Tabs {
                objectName: "infoTabs"
                model: ["Rounds", "Prizes"]
                currentIndex: manager.roundSelected ? 0 : 1
                onActivated: index => index === 0 ? manager.ToggleRoundSelection() : manager.TogglePrizeSelection()
            }

            ScrollList {
                objectName: manager.roundSelected ? "Round_Penal" : "Prize_Penal"
                width: parent.width
                height: 300
                model: manager.roundSelected ? manager.roundRows : manager.prizeRows
                emptyText: manager.roundSelected ? "No rounds yet" : "No prizes yet"

                delegate: Rectangle {
                    id: line

                    required property int index
                    required property string first
                    required property string second
                    required property string third

                    width: ListView.view.width
                    height: 64
                    radius: Theme.rowRadius
                    color: index % 2 ? "transparent" : Theme.row

                    Label {
                        objectName: "infoFirst" + line.index
                        x: 24
                        anchors.verticalCenter: parent.verticalCenter
                        text: line.first
                    }
                    Text {
                        objectName: "infoSecond" + line.index
                        x: parent.width * 0.45
                        anchors.verticalCenter: parent.verticalCenter
                        // A prize is on a light chip, so its dark colour reads.
                        text: manager.tagged(line.second)
                        textFormat: Text.StyledText
                        color: Theme.text
                        font.family: Theme.fontFamily(Theme.bodySize, Font.Bold)
                        font.pixelSize: Theme.bodySize
                        font.weight: Font.Bold
                        Accessible.role: Accessible.StaticText
                        Accessible.name: line.second

                        Rectangle {
                            z: -1
                            anchors.fill: parent
                            anchors.margins: -6
                            radius: Theme.tagRadius
                            color: Theme.gold
                            visible: line.second.startsWith("<color")
                        }
                    }
                    Label {
                        objectName: "infoThird" + line.index
                        anchors.right: parent.right
                        anchors.rightMargin: 24
                        anchors.verticalCenter: parent.verticalCenter
                        text: line.third
                        color: Theme.muted
                    }
                }
            }
        }
    }

    PopUp {
        objectName: "winnersPanel"
        shown: manager.prize
        title: "Winners"
        onCloseRequested: manager.closePrizes()

        ScrollList {
            objectName: "wincontent"
            width: parent.width
            height: 320
            model: manager.winners
            emptyText: "No winners yet"

            delegate: Rectangle {
                id: winner

                required property int index
                required property string name
                required property string position
                required property string amount

                width: ListView.view.width
                height: 64
                radius: Theme.rowRadius
                color: index % 2 ? "transparent" : Theme.row

                Label {
                    objectName: "winnerPosition" + winner.index
                    x: 24
                    anchors.verticalCenter: parent.verticalCenter
                    text: "#" + winner.position
                    color: Theme.muted
                }
                Label {
                    objectName: "winnerName" + winner.index
                    x: 110
                    anchors.verticalCenter: parent.verticalCenter
                    text: winner.name
                }
                Label {
                    objectName: "winnerAmount" + winner.index
                    anchors.right: parent.right
                    anchors.rightMargin: 24
                    anchors.verticalCenter: parent.verticalCenter
                    text: "₹ " + winner.amount
                    color: Theme.gold
                    size: Theme.balanceSize
                }
            }
        }
    }
}
