// The deal rummy table.
import QtQuick
import Parlour.Rummy

RummyTableView {
    objectName: "dealRummyScene"
    table: DRummyConnection {
    }
}
