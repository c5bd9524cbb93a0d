// The bet history: a tab for each switched-on game above one table.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Wallet

PopUp {
    id: popUp

    required property GameHistory manager

    objectName: "historyPopUp"
    title: "History"
    panelWidth: 1240
    panelHeight: 660
    shown: manager.shown
    onCloseRequested: manager.close()
    onShownChanged: {
        if (shown)
            games.scrollTo(0);
    }

    Tabs {
        id: games

        objectName: "historyTabs"
        width: parent.width
        size: Theme.bodySize
        model: popUp.manager.titles
        currentIndex: popUp.manager.selectedIndex
        onActivated: index => popUp.manager.clickTab(index)
    }

    Label {
        id: title

        objectName: "historyTitle"
        y: games.height + Theme.gap
        text: popUp.manager.GameTitle
        size: Theme.tileSize
    }

    Caption {
        objectName: "colourPeriods"
        anchors.right: parent.right
        anchors.verticalCenter: title.verticalCenter
        visible: popUp.manager.ColorPreTime
        text: "Periods of 30 seconds, 1, 3 and 5 minutes"
    }

    DataList {
        objectName: "historyRows"
        y: title.y + title.height + Theme.tightGap
        width: parent.width
        height: parent.height - y
        loading: popUp.manager.loading
        emptyText: "No bets in this game yet"
        columns: [{
                "title": "No.",
                "share": 0.5
            }, {
                "title": popUp.manager.bettext,
                "align": Text.AlignRight
            }, {
                "title": "Won (commission)",
                "share": 1.4,
                "align": Text.AlignRight
            }, {
                "title": "Date",
                "align": Text.AlignHCenter
            }]
        model: popUp.manager.myhistoryobjects

        delegate: DataRow {
            required property string number
            required property string stake
            required property string credited
            required property string date

            cells: [number, stake, credited, date]
            inks: ({
                    "2": Theme.gold
                })
        }
    }
}
