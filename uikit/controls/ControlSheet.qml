// Every common control in each of its states, on one screen.
import QtQuick
import Parlour.Kit

Scene {
    id: sheet

    objectName: "controlSheet"

    TableHeader {
        title: "Controls"
        subtitle: "Every state"

        WalletPill {
            text: "₹12,480.50"
            glyph: "refresh"
            action: "Refresh"
        }
        RoundButton {
            glyph: "bell"
            badge: true
        }
        RoundButton {
            glyph: "plus"
            kind: "gold"
        }
        RoundButton {
            glyph: "cog"
            down: true
        }
        RoundButton {
            glyph: "share"
            enabled: false
        }
    }

    Column {
        x: sheet.safe.x + Theme.gap
        y: sheet.safe.y + Theme.headerHeight
        width: 824
        spacing: Theme.panelPadding

        Row {
            spacing: Theme.panelPadding

            Button {
                objectName: "openPopUp"
                text: "Pop-up"
                glyph: "plus"
                onClicked: popUp.shown = true
            }
            Button {
                width: 152
                text: "Bet"
                detail: "100"
                kind: "green"
            }
            Button {
                width: 132
                text: "Drop"
                kind: "red"
            }
            Button {
                objectName: "showToast"
                width: 132
                text: "Toast"
                kind: "indigo"
                onClicked: toast.shown = !toast.shown
            }
            Button {
                width: 152
                text: "Disabled"
                enabled: false
            }
        }

        Row {
            spacing: Theme.panelPadding

            Button {
                height: Theme.target
                text: "Pressed"
                down: true
            }
            Button {
                objectName: "busyButton"
                width: 120
                height: Theme.target
                text: "Busy"
                busy: true
            }
            Button {
                height: Theme.target
                text: "Withdraw"
                glyph: "upload"
                kind: "indigo"
            }
            Choice {
                text: "100"
                selected: true
            }
            Choice {
                text: "500"
            }
            LinkButton {
                text: "Terms"
            }
        }

        Tabs {
            objectName: "tabs"
            width: parent.width
            model: ["All", "Rummy", "Small Games", "Roulette", "Coin Games", "Slots", "Ludo"]
            onActivated: index => currentIndex = index
        }

        Grid {
            columns: 3
            spacing: Theme.panelPadding

            TextField {
                objectName: "mobile"
                width: 266
                glyph: "phone"
                placeholderText: "Mobile"
                numeric: true
                next: password
            }
            TextField {
                id: password
                objectName: "password"
                width: 266
                glyph: "lock"
                placeholderText: "Password"
                text: "secret"
                password: true
            }
            TextField {
                width: 266
                glyph: "mail"
                placeholderText: "E-mail"
                text: "arjun@"
                invalid: true
            }
        }

        Row {
            spacing: Theme.edgeGap

            Toggle {
                text: "On"
                checked: true
            }
            Toggle {
                objectName: "toggle"
                text: "Off"
            }
            Toggle {
                enabled: false
            }
            CheckBox {
                text: "Yes"
                checked: true
            }
            CheckBox {
                text: "No"
            }
            Slider {
                width: 156
                text: "Volume"
                value: 0.6
            }
        }

        Row {
            spacing: Theme.gap

            TextArea {
                objectName: "message"
                width: 266
                height: 160
                placeholderText: "Your message"
            }

            Column {
                spacing: Theme.gap

                Row {
                    spacing: Theme.panelPadding

                    Avatar {
                        fallback: "kit/face1"
                    }
                    Avatar {
                    }
                    Avatar {
                        size: 48
                        fallback: "kit/face2"
                        ring: false
                    }
                    Spinner {
                    }
                    Title {
                        text: "₹1,120"
                        size: Theme.totalSize
                    }
                }

                Row {
                    spacing: Theme.tightGap

                    Tag {
                        text: "BOT"
                    }
                    Tag {
                        text: "Pending"
                        kind: "gold"
                    }
                    Tag {
                        text: "Approved"
                        kind: "green"
                    }
                    Tag {
                        text: "Rejected"
                        kind: "red"
                    }
                    Tag {
                        text: "Closed"
                        kind: "grey"
                    }
                }

                ProgressBar {
                    width: 540
                    value: 0.38
                }
            }
        }
    }

    Panel {
        x: sheet.safe.x + sheet.safe.width - width - Theme.gap
        y: sheet.safe.y + Theme.headerHeight
        width: 408
        height: 600

        DataList {
            id: bets

            x: Theme.panelPadding
            y: Theme.panelPadding
            width: parent.width - 2 * x
            height: 350
            columns: [{
                    "title": "Player"
                }, {
                    "title": "Bet",
                    "align": Text.AlignRight
                }, {
                    "title": "Win",
                    "align": Text.AlignRight
                }]
            model: ["Kabir", "Priya", "You", "Zoya", "Rohan", "Meera"]

            delegate: DataRow {
                required property int index
                required property string modelData

                cells: [modelData, "₹500", won ? "₹925" : "–"]
                inks: ({
                        "2": won ? Theme.win : Theme.muted
                    })
                won: index === 1
                own: index === 2
            }
        }

        ScrollList {
            anchors.fill: parent
            anchors.topMargin: bets.y + bets.height
        }
    }

    PopUp {
        id: popUp

        objectName: "popUp"
        title: "Add Cash"
        panelWidth: 880
        onCloseRequested: shown = false
        header: WalletPill {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: "₹12,480.50"
        }

        Column {
            width: parent.width
            spacing: Theme.gap

            Tabs {
                width: parent.width
                model: ["Add Cash", "Purchases"]
                onActivated: index => currentIndex = index
            }
            TextField {
                width: parent.width
                glyph: "rupee"
                placeholderText: "Enter custom amount"
                decimal: true
            }
            TextField {
                width: parent.width
                glyph: "bank"
                placeholderText: "Disabled"
                enabled: false
            }
            Button {
                anchors.right: parent.right
                text: "Add ₹1,000"
            }
        }
    }

    Toast {
        id: toast

        z: popUp.z + 1
        text: "12% bonus applied to this purchase"
    }
}
