// The foot of a room: the player's plate, the chips and the player's stake in this round.
import QtQuick
import Parlour.Kit
import Parlour.Tables

Item {
    id: footer

    // The room's PlayerPlate, ChipRack and BetAreas.
    required property var player
    required property var chips
    required property var areas
    // Where the player's own coins leave from and arrive at.
    readonly property Item seat: own

    width: parent.width
    height: 112

    OwnPlate {
        id: own

        objectName: "ownPlate"
        anchors.verticalCenter: parent.verticalCenter
        name: footer.player.name
        amount: footer.player.wallet
        image: footer.player.picture
    }

    RackOfChips {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: -40
        chips: footer.chips
    }

    Plate {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 260
        height: 76

        Caption {
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            text: "Your total"
        }

        Amount {
            objectName: "ownTotal"
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            text: footer.areas.ownTotal
            size: Theme.balanceSize
        }
    }
}
