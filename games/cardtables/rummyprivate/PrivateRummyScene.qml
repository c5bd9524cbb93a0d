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

    Row {
        parent: scene.safe
        anchors.right: parent.right
        anchors.rightMargin: 200
        y: 24
        spacing: Theme.gap

        Tag {
            objectName: "tableCode"
            anchors.verticalCenter: parent.verticalCenter
            kind: "gold"
            text: "Code " + invitation.tableCode
        }

        Button {
            objectName: "inviteButton"
            width: 170
            height: Theme.target
            kind: "indigo"
            text: "Invite"
            onClicked: invitation.invite()
        }
    }
}
