// The period's Game History and My History, one at a time; a row of My History opens its bet's details.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit

Item {
    id: history

    // The manager's ColourHistories.
    required property var source

    Tabs {
        id: tabs

        objectName: "historyTabs"
        width: parent.width
        model: ["Game History", "My History"]
        currentIndex: history.source.gamehistorybool ? 0 : 1
        onActivated: index => index === 0 ? history.source.clickedgamehistory() : history.source.clickedmyhistory()
    }

    DataList {
        objectName: "gameHistory"
        anchors.fill: parent
        anchors.topMargin: tabs.height + Theme.tightGap
        visible: history.source.gamehistorybool
        columns: [{
                "title": "Period",
                "share": 2
            }, {
                "title": "Number"
            }, {
                "title": "Size"
            }, {
                "title": "Colour"
            }]
        model: history.source.rounds
        loading: history.source.loading
        emptyText: "No rounds yet"
        delegate: DataRow {
            id: round

            required property int index
            required property string period
            required property string number
            required property string size
            required property var colours

            objectName: "round" + index
            cells: [period, number, size, ""]

            ColourDots {
                x: round.cellX(3)
                anchors.verticalCenter: parent.verticalCenter
                colours: round.colours
            }
        }
    }

    DataList {
        objectName: "myHistory"
        anchors.fill: parent
        anchors.topMargin: tabs.height + Theme.tightGap
        visible: !history.source.gamehistorybool
        columns: [{
                "title": "Period",
                "share": 2
            }, {
                "title": "Select",
                "share": 1.4
            }, {
                "title": "Size"
            }, {
                "title": "Result",
                "share": 1.4,
                "align": Text.AlignRight
            }]
        model: history.source.mine
        loading: history.source.loading
        emptyText: "No bets in this period yet"
        delegate: DataRow {
            id: bet

            required property int index
            required property string period
            required property string name
            required property var colours
            required property string size
            required property string result
            required property string amount
            required property bool paid

            objectName: "bet" + index
            cells: [period, name, size, result + "\n" + amount]
            inks: ({
                    "3": bet.paid ? Theme.win : Theme.loss
                })
            won: bet.paid

            ColourDots {
                x: bet.cellX(1) + bet.cellWidth(1) - width
                anchors.verticalCenter: parent.verticalCenter
                colours: bet.colours
            }

            Tappable {
                objectName: "betDetails" + bet.index
                anchors.fill: parent
                text: "Details of the bet in period " + bet.period
                onClicked: history.source.ShowDetails(bet.index)
            }
        }
    }
}
