// One row of a DataList: `cells` holds its texts, and other items find their column by `cellX` and `cellWidth`.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit

Rectangle {
    id: row

    readonly property ScrollList list: ListView.view as ScrollList
    property var columns: list ? list.columns : []
    property var cells: []
    property color ink: Theme.text
    // Colours for single cells, by column index: ({ 2: Theme.win }).
    property var inks: ({})
    // The player's own row is outlined in gold; a winning row is green.
    property bool own: false
    property bool won: false

    function sharesBefore(index: int): real {
        return columns.slice(0, index).reduce((sum, column) => sum + (column.share || 1), 0);
    }

    function cellX(index: int): real {
        return Theme.gap + (width - Theme.gap - Theme.tightGap) * sharesBefore(index) / Math.max(0.01, sharesBefore(columns.length));
    }

    function cellWidth(index: int): real {
        return cellX(index + 1) - cellX(index) - Theme.tightGap;
    }

    width: list ? list.width : 0
    height: Theme.rowHeight
    radius: Theme.rowRadius
    color: won ? Theme.success : Theme.row
    border.color: own ? Theme.gold : Theme.successLine
    border.width: own || won ? Theme.border : 0
    Accessible.role: Accessible.Row
    Accessible.name: cells.join(", ")

    Repeater {
        model: Math.min(row.cells.length, row.columns.length)

        Label {
            required property int index

            x: row.cellX(index)
            width: row.cellWidth(index)
            height: row.height
            horizontalAlignment: (row.columns[index] || {}).align || Text.AlignLeft
            text: index < row.cells.length ? String(row.cells[index]) : ""
            size: Theme.captionSize
            color: row.inks[index] || row.ink
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }
    }
}
