// The dashboard: who plays, with how many chips, and the road from a mode to a fee.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Account
import Parlour.Kit
import Parlour.Ludo

Item {
    id: root

    required property GameManagerOffline manager
    readonly property DashBoardManagerOffline board: manager.dashBoardManager
    readonly property int panel: board.panel

    // Header: the way home, the profile, the chips and the settings.
    EdgeBar {
        id: header

        width: parent.width
        height: Theme.headerHeight

        RoundButton {
            id: exit

            objectName: "ludoExit"
            x: Theme.edgeGap
            anchors.verticalCenter: parent.verticalCenter
            glyph: "back"
            text: "Back"
            onClicked: root.board.panel === DashBoardManagerOffline.Dashboard ? root.board.ClickOnLudoGameExitBtn() : root.board.ClickOnBackButton()
        }

        Tappable {
            id: profile

            objectName: "profileAvatar"
            // Clear of the way home on a 16:9 screen, where the middle 1280 reaches the edges.
            x: Math.max(exit.x + exit.width + Theme.gap, (parent.width - Theme.longSide) / 2 + 40)
            anchors.verticalCenter: parent.verticalCenter
            width: 80
            height: 80
            text: "Choose an avatar"
            onClicked: root.board.ClickOnWalletButoon()

            Avatar {
                anchors.centerIn: parent
                size: 76
                // The player's own picture from the lobby, and the chosen face where there is none.
                image: SpriteManager.profile_image
                fallback: "kit/face" + (root.board.playerAvtarNO + 1)
            }
        }

        Column {
            x: profile.x + profile.width + Theme.gap
            anchors.verticalCenter: parent.verticalCenter

            Row {
                spacing: Theme.tightGap

                Label {
                    objectName: "ludoName"
                    text: root.board.userName
                    size: Theme.tileSize
                    visible: !root.board.editingName
                }
                TextField {
                    id: nameField

                    objectName: "nameField"
                    width: 280
                    height: 56
                    visible: root.board.editingName
                    placeholderText: "Your name"
                    onAccepted: root.board.OnEndEdit(text)
                    onVisibleChanged: if (visible) {
                        text = root.board.userName;
                        forceActiveFocus();
                    }
                }
                RoundButton {
                    objectName: "editName"
                    width: 48
                    height: 48
                    glyph: root.board.editingName ? "check" : "pen"
                    text: root.board.editingName ? "Save the name" : "Edit the name"
                    onClicked: root.board.editingName ? root.board.OnEndEdit(nameField.text) : root.board.ClickOnProfileEditButton()
                }
            }
            Caption {
                objectName: "statistics"
                text: "Played " + root.board.gamePlayed + "  ·  Won " + root.board.gameWon + "  ·  Lost " + root.board.gameLoss
            }
        }

        Row {
            anchors.right: parent.right
            anchors.rightMargin: Theme.edgeGap
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.panelPadding

            WalletPill {
                objectName: "chips"
                anchors.verticalCenter: parent.verticalCenter
                text: root.board.chips.toLocaleString(Qt.locale("en_IN"), "f", 0)
            }
            RoundButton {
                objectName: "ludoInfo"
                glyph: "info"
                text: "How to play"
                onClicked: root.board.ClickOnInfoButton()
            }
            RoundButton {
                objectName: "ludoSettings"
                glyph: "cog"
                text: "Settings"
                onClicked: root.board.ClickOnSettinButton()
            }
        }
    }

    // The board as a hero at the left.
    Picture {
        // In the middle of what the steps leave at the left.
        x: ((parent.width - Theme.longSide) / 2 + steps.x - width) / 2
        y: header.height + (parent.height - header.height - height) / 2
        width: 520
        height: 520
        name: "Ludo/board"
        rotation: -6
    }

    // The steps at the right.
    Panel {
        id: steps

        x: parent.width / 2 + 20
        y: header.height + Theme.edgeGap
        width: Math.min(620, parent.width / 2 - 80)
        height: parent.height - y - Theme.edgeGap
        trimmed: true

        Caption {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.popUpPadding
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: "Ludo chips are for play here: they never change your wallet."
        }

        Column {
            anchors.fill: parent
            anchors.margins: Theme.popUpPadding
            spacing: Theme.gap
            visible: root.panel === DashBoardManagerOffline.Dashboard

            Title {
                text: "Ludo"
                size: Theme.totalSize
            }
            Label {
                width: parent.width
                wrapMode: Text.WordWrap
                color: Theme.muted
                text: "Roll, race your four tokens home and capture on the way."
            }
            Item {
                width: 1
                height: Theme.gap
            }
            Button {
                objectName: "cashButton"
                width: parent.width
                height: Theme.primaryTarget
                text: "Play for chips"
                glyph: "play"
                onClicked: root.board.ClickOnPracticeORRealButton("CASH")
            }
            Button {
                objectName: "practiceButton"
                width: parent.width
                height: Theme.primaryTarget
                kind: "indigo"
                text: "Practice"
                onClicked: root.board.ClickOnPracticeORRealButton("PRACTICE")
            }
        }

        Column {
            anchors.fill: parent
            anchors.margins: Theme.popUpPadding
            // Four modes share the height with the note at the foot.
            spacing: Theme.tightGap
            visible: root.panel === DashBoardManagerOffline.ModeSelection

            Title {
                text: "Choose a mode"
            }
            Repeater {
                model: [{
                        "mode": "CLASSIC",
                        "about": "Bring all four tokens home first",
                        "picture": "Ludo/token-red"
                    }, {
                        "mode": "DICE",
                        "about": "Five minutes: the highest score wins",
                        "picture": "cards/die6"
                    }, {
                        "mode": "NUMBER",
                        "about": "24 set moves: the highest score wins",
                        "picture": "Ludo/star"
                    }, {
                        "mode": "ONLINE",
                        "about": "Tables of players on other phones",
                        "picture": "kit/glyph-globe-gold"
                    }]

                delegate: Choice {
                    id: modeTile

                    required property var modelData

                    objectName: "mode" + modelData.mode
                    width: steps.width - 2 * Theme.popUpPadding
                    height: 84
                    Accessible.name: modelData.mode
                    onClicked: root.board.ClickOnGameModeButton(modelData.mode)

                    Picture {
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.edgeGap
                        anchors.verticalCenter: parent.verticalCenter
                        width: 60
                        height: 60
                        name: modeTile.modelData.picture
                    }

                    Column {
                        x: Theme.edgeGap
                        // Clear of the picture: on a 16:9 screen the tile is narrower than the text.
                        width: parent.width - 2 * Theme.edgeGap - 60 - Theme.gap
                        anchors.verticalCenter: parent.verticalCenter

                        Label {
                            text: modeTile.modelData.mode
                            size: Theme.tileSize
                        }
                        Caption {
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: modeTile.modelData.about
                        }
                    }
                }
            }
        }

        Column {
            anchors.fill: parent
            anchors.margins: Theme.popUpPadding
            spacing: Theme.gap
            visible: root.panel === DashBoardManagerOffline.Lobby

            Title {
                objectName: "lobbyTitle"
                text: root.board.gameModeName
            }
            Row {
                spacing: Theme.gap

                Repeater {
                    model: [2, 4]

                    delegate: Choice {
                        required property int modelData

                        objectName: "players" + modelData
                        width: 200
                        height: Theme.target
                        selected: root.board.maxPlayerCount === modelData
                        text: modelData + " Players"
                        onClicked: root.board.ClickOnPlayerButton(modelData)
                    }
                }
            }
            Grid {
                columns: 2
                spacing: Theme.gridGap

                Repeater {
                    model: root.board.fees

                    delegate: Button {
                        required property int modelData

                        objectName: "fee" + modelData
                        width: (steps.width - 2 * Theme.popUpPadding - Theme.gridGap) / 2
                        height: Theme.primaryTarget
                        kind: "green"
                        text: "Entry " + modelData
                        detail: "Win " + modelData * root.board.maxPlayerCount
                        onClicked: root.board.ClickOnPLayButton(modelData)
                    }
                }
            }
            Button {
                objectName: "passAndPlay"
                width: parent.width
                height: Theme.target
                kind: "indigo"
                glyph: "users"
                text: "Pass and play"
                onClicked: root.board.CLickOnPassNPlayButton()
            }
        }

        // The online lobby only shows its choice of players: no online table opens from this app.
        Column {
            anchors.fill: parent
            anchors.margins: Theme.popUpPadding
            spacing: Theme.gap
            visible: root.panel === DashBoardManagerOffline.OnlineLobby

            Title {
                objectName: "onlineLobbyTitle"
                text: "ONLINE"
            }
            Label {
                width: parent.width
                wrapMode: Text.WordWrap
                color: Theme.muted
                text: "How many players at the table?"
            }
            // The chosen count stands taller.
            Row {
                height: Theme.primaryTarget
                spacing: Theme.gap

                Repeater {
                    model: [2, 4]

                    delegate: Choice {
                        required property int modelData

                        objectName: "onlinePlayers" + modelData
                        anchors.bottom: parent.bottom
                        width: 200
                        height: selected ? Theme.primaryTarget : Theme.target
                        selected: root.board.maxPlayerCount === modelData
                        text: modelData + " Players"
                        onClicked: root.board.ClickOnOnlinePlayerButton(modelData)

                        Behavior on height  {
                            NumberAnimation {
                                duration: 150
                                easing.type: Easing.OutQuad
                            }
                        }
                    }
                }
            }
            Plate {
                objectName: "onlineNotice"
                width: parent.width
                height: notice.implicitHeight + 2 * Theme.panelPadding

                Label {
                    id: notice

                    x: Theme.panelPadding
                    y: Theme.panelPadding
                    width: parent.width - 2 * Theme.panelPadding
                    wrapMode: Text.WordWrap
                    text: "Online tables do not open from this app. Classic, Dice and Number play against bots, or pass and play on this phone."
                }
            }
            Button {
                objectName: "onlineBack"
                width: parent.width
                height: Theme.target
                kind: "indigo"
                glyph: "back"
                text: "Choose another mode"
                onClicked: root.board.ClickOnBackButton()
            }
        }
    }

    PopUp {
        objectName: "ludoSettingsPopUp"
        shown: root.board.settingsShown
        title: "Settings"
        panelWidth: 560
        onCloseRequested: root.board.ClickOnSettinButton()

        Column {
            spacing: Theme.gap

            Toggle {
                objectName: "musicSwitch"
                width: 496
                text: "Music"
                checked: root.board.isMusic
                onToggled: checked ? root.board.MusicOnBtn() : root.board.MusicOffBtn()
            }
            Toggle {
                objectName: "soundSwitch"
                width: 496
                text: "Sound"
                checked: root.board.isSound
                onToggled: checked ? root.board.SoundOnBtn() : root.board.SoundOffBtn()
            }
            Toggle {
                objectName: "vibrateSwitch"
                width: 496
                text: "Vibration"
                checked: root.board.isVibrate
                onToggled: checked ? root.board.VibrateOnBtn() : root.board.VibrateOffBtn()
            }
            Button {
                objectName: "rateUs"
                width: 496
                kind: "indigo"
                glyph: "star"
                text: "Rate us"
                onClicked: root.board.OpenRateUs()
            }
        }
    }

    LudoHelp {
        objectName: "ludoInfoPopUp"
        shown: root.board.infoShown
        onCloseRequested: root.board.ClickOnInfoButton()
    }

    PopUp {
        objectName: "avatarPopUp"
        shown: root.board.avatarsShown
        title: "Avatars"
        panelWidth: 820
        onCloseRequested: root.board.ClickOnWalletButoon()

        Grid {
            columns: 4
            spacing: Theme.gap

            Repeater {
                model: 8

                delegate: Choice {
                    id: tile

                    required property int index
                    readonly property bool mine: root.board.owned[index] === true

                    objectName: "avatar" + index
                    width: 176
                    height: 176
                    selected: root.board.playerAvtarNO === index
                    Accessible.name: mine ? "Avatar " + (index + 1) : "Buy avatar " + (index + 1) + " for 500"
                    onClicked: root.board.ClickOnButton(index)

                    Avatar {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 14
                        size: 96
                        fallback: "kit/face" + (tile.index + 1)
                    }
                    Tag {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 126
                        kind: tile.mine ? "green" : "gold"
                        text: tile.mine ? "PUR" : "500"
                    }
                }
            }
        }
    }

    // Above the others: it also answers an avatar that costs too much.
    PopUp {
        objectName: "balanceAlert"
        shown: root.board.balanceAlertShown
        title: "Not enough chips"
        panelWidth: 560
        onCloseRequested: root.board.CloseAlert()

        Label {
            width: 496
            wrapMode: Text.WordWrap
            text: "You have " + root.board.chips + " chips. Add cash to your wallet and come back."
        }
    }
}
