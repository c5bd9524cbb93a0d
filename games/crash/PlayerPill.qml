// The player's picture, name and balance at the top right.
import QtQuick
import Parlour.Kit

Well {
    id: pill

    property alias name: nameLabel.text
    property alias wallet: walletLabel.text
    property alias image: avatar.image

    width: 300
    height: 60
    radius: height / 2
    Accessible.role: Accessible.Grouping
    Accessible.name: name

    Avatar {
        id: avatar

        x: 6
        anchors.verticalCenter: parent.verticalCenter
        size: 48
        ring: false
    }

    Caption {
        id: nameLabel

        objectName: "playerName"
        x: avatar.x + avatar.width + 10
        y: 4
        width: pill.width - x - Theme.gap
        height: 24
    }

    Coin {
        id: coin

        x: nameLabel.x
        anchors.verticalCenter: walletLabel.verticalCenter
        size: 22
    }

    Amount {
        id: walletLabel

        objectName: "wallet"
        x: coin.x + coin.width + 6
        y: 26
        width: pill.width - x - Theme.gap
        height: 30
    }
}
