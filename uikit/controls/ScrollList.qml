// A vertical list that makes its rows as they come into view, with a waiting and an empty state.
import QtQuick
import QtQuick.Templates as T
import Parlour.Kit

ListView {
    id: list

    property alias emptyText: empty.text
    // Shows a spinner in place of the empty state.
    property bool loading: false
    // The columns that its DataRow delegates share; see DataList.
    property var columns: []

    spacing: 6
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    Accessible.role: Accessible.List

    EmptyState {
        id: empty

        parent: list
        visible: list.count === 0 && !list.loading
    }

    Spinner {
        parent: list
        anchors.centerIn: parent
        visible: list.count === 0 && list.loading
    }

    T.ScrollIndicator.vertical: ScrollMark {
    }
}
