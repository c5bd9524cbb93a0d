// The tournament rummy table.
import QtQuick
import Parlour.Kit
import Parlour.Rummy
import Parlour.Tournament

RummyTableView {
    id: view

    objectName: "tournamentRummyScene"
    soundSwitches: false
    groupLabelsColoured: false
    table: TRummy_connection {
        id: connection
    }

    Tag {
        objectName: "roundtext"
        parent: view.safe
        anchors.horizontalCenter: parent.horizontalCenter
        y: 112
        z: 50
        visible: connection.roundtext !== ""
        kind: "indigo"
        text: "Next round " + connection.roundtext
        Accessible.name: text
    }
}
