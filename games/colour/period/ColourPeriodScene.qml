// The colour period table, in portrait: the period's clock, the thirteen areas and Big and Small, and the
// histories below them.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.CardRooms
import Parlour.Colour

Scene {
    id: scene

    objectName: "colourPeriodScene"
    // Upright, the header has no room between its knobs for a message: the toast shows at the foot, over the
    // histories.
    toastBottom: height - Theme.edgeGap

    CPV_Socket_Manager {
        id: room
    }

    Item {
        id: page

        // The safe area's width and the whole height: the header keeps to the top of a tall screen, and the
        // history below takes what is left.
        anchors.left: scene.safe.left
        anchors.right: scene.safe.right
        anchors.top: scene.top
        anchors.bottom: scene.bottom

        TableHeader {
            title: "Colour Period"
            titleWidth: 300
            onBackClicked: room.LeaveGame()
        }

        Row {
            x: Theme.edgeGap
            y: 108
            spacing: Theme.tightGap

            WalletPill {
                objectName: "wallet"
                width: 280
                text: "₹" + room.useramount
            }

            Button {
                objectName: "addCash"
                width: 180
                height: 64
                text: "Add Cash"
                onClicked: room.setaddcash()
            }

            Button {
                objectName: "withdraw"
                width: 200
                height: 64
                kind: "indigo"
                text: "Withdraw"
                onClicked: room.setwithdraw()
            }
        }

        Well {
            id: periods

            x: Theme.edgeGap
            y: 188
            width: page.width - 2 * Theme.edgeGap
            height: Theme.target
            radius: height / 2

            Row {
                anchors.fill: parent

                Repeater {
                    model: [{
                            "name": "sec15",
                            "text": "30 Sec",
                            "mode": 0
                        }, {
                            "name": "min1",
                            "text": "1 Min",
                            "mode": 1
                        }, {
                            "name": "min3",
                            "text": "3 Min",
                            "mode": 3
                        }, {
                            "name": "min5",
                            "text": "5 Min",
                            "mode": 5
                        }, {
                            "name": "min10",
                            "text": "10 Min",
                            "mode": -1
                        }]

                    delegate: Tab {
                        required property var modelData

                        objectName: modelData.name
                        width: periods.width / 5
                        height: periods.height
                        text: modelData.text
                        // Ten minutes is no period: drawn unselected, and it does nothing.
                        enabled: modelData.mode >= 0
                        opacity: enabled ? 1 : Theme.disabledOpacity
                        current: modelData.mode === room.gamemode
                        onClicked: room.changetime(modelData.mode)
                    }
                }
            }
        }

        Panel {
            id: clock

            x: Theme.edgeGap
            y: 276
            width: page.width - 2 * Theme.edgeGap
            height: 190

            Column {
                x: 28
                y: 20
                spacing: 2

                Caption {
                    text: "Period"
                }

                Amount {
                    objectName: "GameID"
                    text: room.GameID
                    size: Theme.titleSize
                }

                Caption {
                    objectName: "periodLabel"
                    text: room.gametimetext
                }
            }

            Column {
                anchors.right: parent.right
                anchors.rightMargin: 28
                y: 20
                spacing: 2

                Caption {
                    anchors.right: parent.right
                    text: "Count down"
                }

                Label {
                    objectName: "timer"
                    anchors.right: parent.right
                    text: room.timertext
                    size: Theme.timerSize
                    weight: Font.Black
                    color: room.fiveShown ? Theme.alert : Theme.gold
                }
            }

            Row {
                x: 24
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 14
                spacing: Theme.tightGap

                Caption {
                    anchors.verticalCenter: parent.verticalCenter
                    text: room.histories.five.count > 0 ? "Last five" : "No rounds yet"
                }

                Repeater {
                    model: room.histories.five

                    delegate: Picture {
                        required property int index
                        required property string number
                        required property string kind

                        objectName: "five" + index
                        width: 56
                        height: 56
                        name: "ColourPeriod/ball" + number
                        Accessible.name: number + ", " + kind
                    }
                }
            }
        }

        Item {
            id: board

            y: 480
            width: page.width
            height: 450

            Repeater {
                id: areas

                model: room.areas.rows

                delegate: ColourArea {
                    required property int index
                    required property string code
                    readonly property int row: index < 5 ? 1 : index < 10 ? 2 : index < 13 ? 0 : 3
                    readonly property int column: index < 10 ? index % 5 : index < 13 ? index - 10 : index - 13
                    readonly property int across: row === 0 ? 3 : row === 3 ? 2 : 5
                    readonly property real step: (board.width - 2 * Theme.edgeGap + Theme.gridGap) / across

                    objectName: "area" + code
                    pack: "ColourPeriod"
                    x: Theme.edgeGap + column * step
                    y: [0, 110, 220, 336][row]
                    width: step - Theme.gridGap
                    height: row === 0 || row === 3 ? 96 : 100
                    // The marker: the player's stake on the area in this round.
                    onClicked: room.bet(code)
                }
            }

            Rectangle {
                objectName: "waiting"
                anchors.fill: parent
                anchors.margins: -6
                radius: Theme.panelRadius
                color: Theme.dim
                visible: room.waiting && !room.fiveShown

                Blocker {
                }

                Column {
                    anchors.centerIn: parent
                    spacing: Theme.gap

                    Spinner {
                        anchors.horizontalCenter: parent.horizontalCenter
                    }

                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: room.highlighted >= 0 ? "Number " + room.highlighted + " is drawn" : "Waiting for the next round"
                        size: Theme.tileSize
                        weight: Font.ExtraBold
                    }
                }
            }

            // The last five seconds: a countdown over the board that still lets taps through, since bets
            // are taken until the round's end.
            Rectangle {
                objectName: "lastSeconds"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 236
                width: 300
                height: 200
                radius: Theme.popUpRadius
                color: Theme.barBottom
                border.color: Theme.alert
                border.width: Theme.selectedBorder
                visible: room.fiveShown && room.highlighted < 0

                Caption {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 14
                    text: "Betting closes in"
                }

                Label {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 18
                    text: room.panelcountdowntext
                    size: Theme.multiplierSize
                    weight: Font.Black
                    color: Theme.gold
                }
            }

            Rectangle {
                objectName: "drawn"
                visible: room.highlighted >= 0
                anchors.centerIn: parent
                width: 260
                height: 260
                radius: 130
                color: Theme.barBottom
                border.color: Theme.gold
                border.width: Theme.selectedBorder

                Picture {
                    anchors.centerIn: parent
                    name: room.highlighted >= 0 ? "ColourPeriod/ball" + room.highlighted + "-large" : ""
                }
            }
        }

        PeriodHistory {
            x: Theme.edgeGap
            y: 946
            width: page.width - 2 * Theme.edgeGap
            height: page.height - y - Theme.gap
            source: room.histories
        }

        // Over the numbers, as high as the safe area, however tall the screen.
        Item {
            width: page.width
            height: Theme.longSide

            RoomBanner {
                source: room.banner
            }
        }

        NineSlice {
            objectName: "pictureToast"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 860
            width: page.width - 80
            height: 96
            name: "kit/pill-red"
            pill: true
            visible: room.toastShown

            Label {
                anchors.fill: parent
                anchors.margins: Theme.gap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: room.toastText
                wrapMode: Text.Wrap
                size: Theme.captionSize
                weight: Font.Bold
            }
        }
    }

    Later {
        when: room.betShown
        PopUp {
            objectName: "betPopUp"
            shown: room.betShown
            title: room.BetPopUpBetText
            panelWidth: 660
            onCloseRequested: room.closeBet()

            Column {
                width: 596
                spacing: Theme.gap

                Caption {
                    text: "Contract money"
                }

                Row {
                    spacing: Theme.tightGap

                    Repeater {
                        model: room.amounts

                        delegate: Choice {
                            required property int index
                            required property int modelData

                            objectName: "amount" + modelData
                            width: 143
                            height: Theme.target
                            text: "₹" + modelData
                            selected: room.selectedAmount === index
                            onClicked: room.selectamount(index)
                        }
                    }
                }

                Row {
                    spacing: Theme.gap

                    RoundButton {
                        objectName: "minus"
                        glyph: "minus"
                        text: "Fewer"
                        onClicked: room.minus()
                    }

                    TextField {
                        objectName: "multiplier"
                        width: 300
                        numeric: true
                        text: room.multiplierText
                        placeholderText: "Multiplier"
                        onTextEdited: room.OnChangeText(text)
                    }

                    RoundButton {
                        objectName: "plus"
                        glyph: "plus"
                        text: "More"
                        onClicked: room.plus()
                    }
                }

                Label {
                    objectName: "contract"
                    text: room.betamountpaneltext
                    color: Theme.gold
                    weight: Font.ExtraBold
                }

                Caption {
                    text: "Seconds left: " + room.betpaneltimer
                }

                Row {
                    spacing: Theme.gap

                    Button {
                        objectName: "cancelBet"
                        width: 290
                        kind: "indigo"
                        text: "Cancel"
                        onClicked: room.closeBet()
                    }

                    Button {
                        objectName: "confirmBet"
                        width: 290
                        text: "Confirm"
                        onClicked: room.placebet()
                    }
                }
            }
        }
    }

    Later {
        when: room.verdict === 1
        PopUp {
            objectName: "winPopUp"
            shown: room.verdict === 1
            title: "Congratulations"
            panelWidth: 600
            onCloseRequested: room.closeVerdict()

            VerdictBody {
                table: room
                won: true
            }
        }
    }

    Later {
        when: room.verdict === 2
        PopUp {
            objectName: "lossPopUp"
            shown: room.verdict === 2
            title: "Better luck next time"
            panelWidth: 600
            onCloseRequested: room.closeVerdict()

            VerdictBody {
                table: room
                won: false
            }
        }
    }

    Later {
        when: room.histories.detailsShown
        PopUp {
            objectName: "detailsPopUp"
            shown: room.histories.detailsShown
            title: "Bet details"
            panelWidth: 620
            onCloseRequested: room.histories.hideDetails()

            Column {
                width: 556

                Repeater {
                    model: room.histories.details

                    delegate: Item {
                        required property int index
                        required property string title
                        required property string value

                        width: 556
                        height: 44

                        Caption {
                            anchors.verticalCenter: parent.verticalCenter
                            text: parent.title
                        }

                        Label {
                            objectName: "detail" + parent.index
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: parent.value
                            weight: Font.Bold
                        }
                    }
                }
            }
        }
    }
}
