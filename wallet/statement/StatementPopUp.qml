// The wallet statement: every movement, its source, the signed amount and the balance after it.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Wallet

PopUp {
    id: popUp

    required property StatementManager manager

    objectName: "statementPopUp"
    title: "Statement"
    panelWidth: 1200
    panelHeight: 640
    shown: manager.shown
    onCloseRequested: manager.close()

    DataList {
        objectName: "statementRows"
        anchors.fill: parent
        loading: popUp.manager.loading
        emptyText: "No movements yet"
        columns: [{
                "title": "No.",
                "share": 0.45
            }, {
                "title": "Source",
                "share": 1.4
            }, {
                "title": "Reference",
                "share": 0.8
            }, {
                "title": "Balance (change)",
                "share": 1.5,
                "align": Text.AlignRight
            }, {
                "title": "Date",
                "align": Text.AlignHCenter
            }]
        model: popUp.manager.statementobj

        delegate: DataRow {
            id: row

            required property string number
            required property string source
            required property string source_id
            required property string current_wallet
            required property string amount
            required property string kind
            required property string date

            cells: [number, source, source_id, "", date]
            Accessible.name: number + ", " + source + ", " + source_id + ", " + current_wallet + " " + amount + ", " + date

            Row {
                x: row.cellX(3)
                width: row.cellWidth(3)
                height: row.height
                layoutDirection: Qt.RightToLeft
                spacing: Theme.tightGap

                Label {
                    height: parent.height
                    text: row.amount
                    size: Theme.captionSize
                    weight: Font.Bold
                    color: row.kind === "win" ? Theme.win : row.kind === "loss" ? Theme.loss : Theme.gold
                }
                Label {
                    height: parent.height
                    text: "₹" + row.current_wallet
                    size: Theme.captionSize
                }
            }
        }
    }
}
