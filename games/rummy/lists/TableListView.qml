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
    // The game's lobby picture, shown as a hero beside the list.
    property string picture
    // The role of a row's own picture (a QImage), drawn in the first column; none for a list without them.
    property string rowPicture

    signal tabChosen(int index)
    signal rowChosen(int index)
    signal back

    TableHeader {
        id: header

        onBackClicked: screen.back()
    }

    Item {
        id: hero

        parent: screen.safe
        x: 40
        y: list.y
        width: screen.picture ? 300 : 0
        height: Math.max(list.height, 320)
        visible: screen.picture !== ""

        Picture {
            anchors.centerIn: parent
            width: 420
            height: 420
            name: "kit/halo"
        }

        Picture {
            anchors.centerIn: parent
            width: 300
            height: 291
            name: screen.picture
            rotation: -6
        }
    }

    Panel {
        id: list

        // A short list takes a short panel in the middle of the room below the header, so that no empty half is
        // left below its rows.
        readonly property real rows: Math.max(table.count, 3) * (table.rowHeight + table.view.spacing)
        readonly property real room: parent.height - 112 - 28

        parent: screen.safe
        x: hero.x + hero.width + (hero.visible ? Theme.edgeGap : 0)
        y: 112 + (room - height) / 2
        width: parent.width - x - 40
        height: Math.min(room, table.y + table.titleHeight + rows + Theme.gap)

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

            readonly property int rowHeight: 84

            delegate: DataRow {
                id: row

                required property int index
                required property var model

                objectName: "tableRow" + index
                height: table.rowHeight
                cells: screen.columns.map((column, at) => at === screen.columns.length - 1 ? "" : column.role === "#" ? String(row.index + 1) : (column.prefix || "") + String(row.model[column.role] ?? ""))
                // The column after the names is gold; a picture column comes before them.
                inks: screen.rowPicture ? ({
                        2: Theme.gold
                    }) : ({
                        1: Theme.gold
                    })

                Item {
                    x: row.cellX(0)
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(row.cellWidth(0), row.height - 2 * Theme.tightGap)
                    height: width
                    visible: screen.rowPicture !== ""

                    // The game's picture stands in until the row's own has arrived.
                    Picture {
                        anchors.fill: parent
                        visible: own.empty
                        name: screen.picture
                    }

                    SpriteView {
                        id: own

                        objectName: "tablePicture" + row.index
                        anchors.fill: parent
                        image: screen.rowPicture ? row.model[screen.rowPicture] : undefined
                        radius: Theme.rowRadius
                        crop: true
                        visible: !empty
                    }
                }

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
