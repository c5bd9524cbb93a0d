// A list of rummy tables: an optional choice of seats, one row per table and its button.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit

Scene {
    id: screen

    property alias title: header.title
    property alias subtitle: header.subtitle
    // The texts of the seat tabs; none for a list without them.
    property var tabs: []
    property int currentTab: 0
    property alias columns: table.columns
    property alias model: table.model
    property alias loading: table.loading
    property string action: "Play"

    signal tabChosen(int index)
    signal rowChosen(int index)
    signal back

    TableHeader {
        id: header

        onBackClicked: screen.back()
    }

    Panel {
        parent: screen.safe
        x: 40
        y: 112
        width: parent.width - 80
        height: parent.height - y - 28

        Tabs {
            objectName: "seatTabs"
            x: Theme.popUpPadding
            y: Theme.gap
            visible: screen.tabs.length > 0
            model: screen.tabs
            currentIndex: screen.currentTab
            onActivated: index => screen.tabChosen(index)
        }

        DataList {
            id: table

            objectName: "tables"
            x: Theme.gap
            y: screen.tabs.length > 0 ? 104 : Theme.gap
            width: parent.width - 2 * Theme.gap
            height: parent.height - y - Theme.gap
            emptyText: "No tables are open just now"

            delegate: DataRow {
                id: row

                required property int index
                required property var model

                objectName: "tableRow" + index
                height: 84
                cells: screen.columns.map((column, at) => at === screen.columns.length - 1 ? "" : column.role === "#" ? String(row.index + 1) : (column.prefix || "") + String(row.model[column.role] ?? ""))
                inks: ({
                        1: Theme.gold
                    })

                Button {
                    objectName: "play" + row.index
                    x: row.cellX(screen.columns.length - 1)
                    anchors.verticalCenter: parent.verticalCenter
                    width: row.cellWidth(screen.columns.length - 1)
                    height: 64
                    kind: "green"
                    text: screen.action
                    onClicked: screen.rowChosen(row.index)
                }
            }
        }
    }
}
