// The point rummy table.
import QtQuick
import Parlour.Rummy

RummyTableView {
    objectName: "pointRummyScene"
    table: CachetaConnection {
    }
}
