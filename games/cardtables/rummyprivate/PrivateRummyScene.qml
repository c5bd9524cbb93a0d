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

    // Under the sound switches, clear of the seats that line the top of the table, and above the felt.
    Column {
        parent: scene
        x: scene.width - width - 24
        y: scene.safe.y + 96
        z: 30
        spacing: 8

        Tag {
            objectName: "tableCode"
            anchors.right: parent.right
            kind: "gold"
            text: "Code " + invitation.tableCode
        }

        Button {
            objectName: "inviteButton"
            width: 150
            height: Theme.target
            kind: "indigo"
            text: "Invite"
            onClicked: invitation.invite()
        }
    }
}
