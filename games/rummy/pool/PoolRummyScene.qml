// The pool rummy table.
import QtQuick
import Parlour.Rummy

RummyTableView {
    objectName: "poolRummyScene"
    table: PoolRummyConnection {
    }
}
