// The 2D roulette table: a flat felt of buttons with the coins placed on it, the wheel that grows to the
// middle and turns when a round closes, the last winning numbers and the chips.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Tables
import Parlour.Roulette

Scene {
    id: scene

    objectName: "roulette2DScene"
    // The header holds past results and the way to the 3D table: the toast shows under the felt, just
    // above the chips.
    toastBottom: 608

    Roulette2DManager {
        id: manager
    }

    TableHeader {
        id: header

        title: "Roulette 2D"
        onBackClicked: manager.ClickOnExitGame()

        Button {
            objectName: "room3D"
            anchors.verticalCenter: parent.verticalCenter
            width: 150
            height: Theme.target
            kind: "indigo"
            text: "3D table"
            onClicked: manager.changeRoom()
        }

        WalletPill {
            objectName: "wallet"
            anchors.verticalCenter: parent.verticalCenter
            text: manager.UserWalletText
        }
    }

    WinningStrip {
        // Between the title and the knobs at the right.
        readonly property real leftEdge: 380
        readonly property real room: scene.width - 600 - leftEdge

        objectName: "history"
        x: leftEdge + (room - width) / 2
        y: 20
        maxWidth: room
        rows: manager.historyRows
    }

    Item {
        id: board

        readonly property real zoom: 0.88

        x: scene.safe.x + scene.safe.width - width
        y: header.height + 40
        width: 1190 * zoom
        height: 448 * zoom

        Picture {
            anchors.fill: parent
            anchors.leftMargin: -40
            anchors.rightMargin: -40
            anchors.topMargin: -36
            anchors.bottomMargin: -44
            name: "Roulette/table"
            fillMode: Image.Stretch
        }

        Item {
            id: cloth

            width: 1190
            height: 448
            scale: board.zoom
            transformOrigin: Item.TopLeft

            Picture {
                name: "Roulette/felt"
            }

            Repeater {
                model: manager.areas

                Tappable {
                    id: area

                    required property var modelData
                    readonly property bool winning: manager.blinkOn && manager.blinking.includes(modelData.code)

                    objectName: "area" + modelData.code
                    x: modelData.x
                    y: modelData.y
                    width: modelData.width
                    height: modelData.height
                    text: "Bet on " + modelData.name
                    silent: true
                    onClicked: manager.PlceBet(String(modelData.code))

                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 4
                        radius: Theme.cardRadius
                        visible: area.down || area.winning
                        color: area.winning ? Qt.rgba(Theme.gold.r, Theme.gold.g, Theme.gold.b, 0.4) : Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.2)
                        border.color: Theme.gold
                        border.width: area.winning ? 6 : Theme.border
                    }
                }
            }

            Repeater {
                model: manager.coins

                Picture {
                    id: coin

                    required property var modelData
                    required property int index
                    readonly property var area: manager.areas[modelData.code + 1]
                    // Coins on one area fan out a little, so each can be seen.
                    readonly property real spread: (index % 5) * 6

                    objectName: "coin" + index
                    width: 100 * 0.56 / board.zoom
                    height: width
                    fillMode: Image.Stretch
                    name: "Roulette/chip-" + modelData.value
                    x: area.x + area.width / 2 - width / 2 + spread
                    y: area.y + area.height / 2 - height / 2 - spread

                    NumberAnimation on y  {
                        from: cloth.height + 140
                        duration: 500
                        easing.type: Easing.OutCubic
                    }
                }
            }
        }
    }

    // The table dims while the wheel turns in the middle.
    Rectangle {
        anchors.fill: parent
        color: Theme.dim
        opacity: wheel.zoom
        visible: opacity > 0
    }

    RotateRoulette {
        id: wheel

        manager: manager
        restX: scene.safe.x
        restY: header.height + 24 + (board.height - restSize) / 2
        centreX: scene.width / 2
        centreY: scene.height / 2 - 20
    }

    TimerRing {
        objectName: "countdown"
        x: scene.safe.x + 8
        y: header.height + 10
        size: 88
        text: manager.timertext
        value: Math.min(1, Number(manager.timertext) / 20)
        urgent: manager.timertext !== "0" && Number(manager.timertext) <= 5
        visible: manager.timertext !== "" && wheel.zoom < 0.5
    }

    Banner {
        objectName: "banner"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 230
        text: manager.stoptext
        shown: manager.stop
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        spacing: Theme.gap

        OwnPlate {
            anchors.verticalCenter: parent.verticalCenter
            width: 300
            name: manager.UserNameText
            amount: manager.UserWalletText
            image: manager.UserProfilePic
        }

        ChipRack {
            anchors.verticalCenter: parent.verticalCenter
            values: manager.chipValues
            selected: String(manager.bet_amount)
            affordable: manager.chipValues
            enabled: manager.chipsEnabled
            onChosen: value => manager.SelectCoin(value)
        }
    }
}
