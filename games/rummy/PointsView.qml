// The points of every finished game of a series, one column per player.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Rummy

PopUp {
    id: view

    required property RummyTable table
    readonly property real cellWidth: (panelWidth - 2 * padding - 140) / Math.max(1, table.pointsHeader.length)

    objectName: "pointsView"
    shown: table.pointsShown
    title: "Points"
    panelWidth: 1000
    onCloseRequested: view.table.closeshowpoints()

    Column {
        width: parent.width
        spacing: 6

        Row {
            Caption {
                width: 140
                text: "Game"
            }

            Repeater {
                model: view.table.pointsHeader

                delegate: Label {
                    required property string modelData

                    width: view.cellWidth
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    text: modelData
                    size: Theme.captionSize
                    weight: Font.Bold
                }
            }
        }

        ScrollList {
            width: parent.width
            height: Math.min(contentHeight, 360)
            emptyText: "No game has finished yet"
            model: view.table.pointsRows

            delegate: Rectangle {
                id: line

                required property int index
                required property var cells

                width: ListView.view.width
                height: Theme.rowHeight
                radius: Theme.rowRadius
                color: Theme.row

                Row {
                    anchors.verticalCenter: parent.verticalCenter

                    Label {
                        width: 140
                        leftPadding: Theme.gap
                        text: String(line.index + 1)
                    }

                    Repeater {
                        model: line.cells

                        delegate: Label {
                            required property string modelData

                            width: view.cellWidth
                            horizontalAlignment: Text.AlignHCenter
                            text: modelData
                        }
                    }
                }
            }
        }
    }
}
