// A table: column titles above a scrolling list of DataRow delegates.
import QtQuick
import Parlour.Kit

Item {
    id: table

    // One object per column: { title, share, align }. `share` is its part of the width and defaults to 1;
    // `align` defaults to Text.AlignLeft.
    property alias columns: rows.columns
    property alias model: rows.model
    property alias delegate: rows.delegate
    property alias emptyText: rows.emptyText
    property alias loading: rows.loading
    readonly property alias count: rows.count
    readonly property alias view: rows
    readonly property alias titleHeight: titles.height

    Accessible.role: Accessible.Table

    DataRow {
        id: titles

        width: table.width
        height: visible ? 44 : 0
        visible: rows.columns.length > 0
        color: "transparent"
        columns: rows.columns
        cells: rows.columns.map(column => column.title || "")
        ink: Theme.muted
    }

    ScrollList {
        id: rows

        anchors.fill: parent
        anchors.topMargin: titles.height
    }
}
