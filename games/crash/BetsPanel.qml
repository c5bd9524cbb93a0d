// Every player's bets of the period and the player's own, under two tabs.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Crash

Panel {
    id: panel

    required property AviatorHistory history
    property var ownPicture
    property int shown: 0

    Tabs {
        id: tabs

        objectName: "betsTab"
        x: Theme.panelPadding
        y: Theme.panelPadding
        width: parent.width - 2 * x
        model: ["All Bets", "My Bets"]
        currentIndex: panel.shown
        onActivated: index => panel.shown = index
    }

    Caption {
        id: count

        x: Theme.gap
        y: 96
        width: parent.width - 2 * x
        height: 30
        visible: panel.shown === 0
        text: "Bets"

        Label {
            objectName: "allBetCount"
            anchors.right: parent.right
            height: parent.height
            text: panel.history.all_bet_amount
            size: Theme.captionSize
            weight: Font.ExtraBold
            color: Theme.gold
        }
    }

    Component {
        id: betRow

        DataRow {
            id: row

            required property string name
            required property string amount
            required property string winning_amount
            required property var avatar
            required property bool paid
            required property bool mine

            cells: ["", amount, winning_amount]
            inks: ({
                    "2": paid ? Theme.win : Theme.muted
                })
            won: paid
            own: mine

            Avatar {
                id: face

                x: row.cellX(0) - 8
                anchors.verticalCenter: parent.verticalCenter
                size: 36
                ring: false
                image: row.own ? panel.ownPicture : row.avatar
            }

            Label {
                x: face.x + face.width + 6
                width: row.cellX(1) - x
                height: row.height
                text: row.name
                size: Theme.captionSize
                // A long name takes a second line rather than lose its end.
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
        }
    }

    component BetList: DataList {
        x: Theme.panelPadding
        y: 134
        width: parent.width - 2 * x
        height: parent.height - y - Theme.panelPadding
        columns: [{
                "title": "Player",
                "share": 1.2
            }, {
                "title": "Bet",
                "share": 1.1,
                "align": Text.AlignRight
            }, {
                "title": "Win",
                "share": 1,
                "align": Text.AlignRight
            }]
        delegate: betRow
    }

    BetList {
        objectName: "allBets"
        visible: panel.shown === 0
        model: panel.history.all_history
        emptyText: "No bets in this round yet"
    }

    BetList {
        objectName: "myBets"
        visible: panel.shown === 1
        model: panel.history.my_history
        emptyText: "Your bets show here after a flight"
    }
}
