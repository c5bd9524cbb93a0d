// The private point rummy table: the point table with its code and a button that shares it.
import QtQuick
import Parlour.Kit
import Parlour.Rummy
import Parlour.CardTables

RummyTableView {
    id: scene

    objectName: "privateRummyScene"
    table: CachetaConnection {
    }

    PrivateRummyInvite {
        id: invitation
    }

    // In the header, before the sound switches: the table's code and the knob that shares it.
    Tag {
        objectName: "tableCode"
        parent: scene.header.actionRow
        anchors.verticalCenter: parent.verticalCenter
        kind: "gold"
        text: "Code " + invitation.tableCode
    }

    RoundButton {
        objectName: "inviteButton"
        parent: scene.header.actionRow
        anchors.verticalCenter: parent.verticalCenter
        glyph: "share"
        text: "Invite"
        onClicked: invitation.invite()
    }
}
