// The 3D roulette table: the table and wheel in perspective, the last winning numbers and the balance along
// the top, the countdown and the limits at the sides, and the chips, the total, cancel and repeat below.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Core
import Parlour.Engine
import Parlour.Kit
import Parlour.Tables
import Parlour.Roulette

Scene {
    id: scene

    objectName: "rouletteScene"
    // The header holds the past rounds and the wallet, which a message is often about: the toast shows in
    // the round's banner's place, between the wheel and the countdown, and the banner makes way for it.
    toastTop: banner.y + (banner.height - 64) / 2
    toastWidth: 2 * (countdown.x - Theme.gap - width / 2)

    RouletteManager {
        id: manager
    }

    TableView3D {
        anchors.fill: parent
        manager: manager
    }

    TableHeader {
        id: header

        title: "Roulette"
        onBackClicked: manager.exitShown ? manager.backtogame() : manager.exit()

        WalletPill {
            id: wallet

            // Bounces once when a win has refreshed it.
            property int pulses: manager.winSequence.walletPulses

            objectName: "wallet"
            anchors.verticalCenter: parent.verticalCenter
            text: manager.UserWalletText
            onPulsesChanged: refresh.restart()

            SequentialAnimation {
                id: refresh

                NumberAnimation {
                    target: wallet
                    property: "scale"
                    to: 1.12
                    duration: Theme.quick
                    easing.type: Easing.OutQuad
                }
                NumberAnimation {
                    target: wallet
                    property: "scale"
                    to: 1
                    duration: Theme.smooth
                    easing.type: Easing.OutBack
                }
            }
        }

        RoundButton {
            objectName: "settings"
            anchors.verticalCenter: parent.verticalCenter
            glyph: "cog"
            text: "Settings"
            onClicked: manager.OpenSetting()
        }
    }

    WinningStrip {
        // Between the title and the knobs at the right, which take about 540 units.
        readonly property real leftEdge: 330
        readonly property real room: scene.width - 540 - leftEdge

        objectName: "history"
        x: leftEdge + (room - width) / 2
        y: 20
        maxWidth: room
        rows: manager.winSequence.historyRows
        onClicked: manager.winSequence.showhistory()
    }

    TimerRing {
        id: countdown

        objectName: "countdown"
        x: limits.x - width - Theme.gap
        y: header.height + Theme.tightGap
        size: 104
        text: manager.timertext
        value: Math.min(1, Number(manager.timertext) / 20)
        urgent: manager.phase === RouletteManager.Open && Number(manager.timertext) <= 5
        visible: manager.timertext !== ""
    }

    LimitBetPlate {
        id: limits

        objectName: "limits"
        x: scene.safe.x + scene.safe.width - width
        y: header.height + Theme.tightGap
        low: manager.limitLow
        high: manager.limitHigh
        flashes: manager.limitFlashes
    }

    // What the round's stakes come to, as the server took them.
    Plate {
        id: stakes

        x: limits.x
        y: limits.y + limits.height + Theme.tightGap
        width: limits.width
        height: 52
        trimmed: true

        Amount {
            objectName: "textBet"
            anchors.centerIn: parent
            text: manager.textBet
            size: Theme.bodySize
        }
    }

    ResultBadge {
        objectName: "result"
        x: limits.x + (limits.width - width) / 2
        y: stakes.y + stakes.height + Theme.gap
        text: manager.winSequence.resultText
        colour: manager.winSequence.resultColour
    }

    Banner {
        id: banner

        objectName: "banner"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 112
        text: manager.bannerText
        // One message at a time in this place: a passing one about the player's tap goes over the round's.
        shown: manager.bannerShown && !Toasts.shown
    }

    BetBar {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: Math.min(scene.safe.width + 2 * Theme.gap, scene.width - 2 * Theme.panelPadding)
        manager: manager
    }

    // The win and the panels are made when first shown.
    Later {
        when: manager.winSequence.winShown
        WinPopUp {
            objectName: "winPopUp"
            shown: manager.winSequence.winShown
            amount: manager.winSequence.winAmount
        }
    }

    Later {
        when: manager.exitShown
        PopUp {
            objectName: "exitPanel"
            title: "Leave the table?"
            panelWidth: 640
            shown: manager.exitShown
            onCloseRequested: manager.backtogame()

            Column {
                width: parent.width
                spacing: Theme.gap

                Label {
                    width: parent.width
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    text: "Bets already placed stay in this round."
                    color: Theme.muted
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap

                    Button {
                        objectName: "stay"
                        width: 240
                        text: "Stay"
                        kind: "indigo"
                        onClicked: manager.backtogame()
                    }

                    Button {
                        objectName: "leave"
                        width: 240
                        text: "Leave"
                        kind: "red"
                        onClicked: manager.CALL_Leave_table()
                    }
                }

                LinkButton {
                    objectName: "quitGame"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Quit the app"
                    onClicked: manager.QuitGame()
                }
            }
        }
    }

    Later {
        when: manager.settingsShown
        overFrames: true
        PopUp {
            objectName: "settingsPanel"
            title: "Settings"
            panelWidth: 620
            shown: manager.settingsShown
            onCloseRequested: manager.CloseSetting()

            Column {
                width: parent.width
                spacing: Theme.gap

                Tabs {
                    id: settingsTabs

                    objectName: "settingsTab"
                    width: parent.width
                    model: ["Sound", "Table"]
                    onActivated: index => currentIndex = index
                }

                Column {
                    width: parent.width
                    spacing: Theme.gap
                    visible: settingsTabs.currentIndex === 0

                    Toggle {
                        objectName: "soundSwitch"
                        width: parent.width
                        text: "Sound"
                        checked: AudioManager.soundOn
                        onToggled: manager.OnSoundToggleChanged(checked)
                    }

                    Toggle {
                        objectName: "musicSwitch"
                        width: parent.width
                        text: "Music"
                        checked: AudioManager.musicOn
                        onToggled: manager.OnMusicToggleChanged(checked)
                    }

                    Item {
                        width: parent.width
                        height: Theme.target

                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Volume"
                        }

                        Label {
                            objectName: "volumeLevel"
                            anchors.right: volumeKnob.left
                            anchors.rightMargin: Theme.gap
                            anchors.verticalCenter: parent.verticalCenter
                            text: Math.round(manager.audio.SoundVolume * 100) + "%"
                            color: Theme.muted
                        }

                        RoundButton {
                            id: volumeKnob

                            objectName: "volumeKnob"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: "sound"
                            text: "Volume"
                            onClicked: manager.audio.ToggleVolumeSlider()
                        }
                    }

                    Slider {
                        objectName: "volumeSlider"
                        width: parent.width
                        text: "Volume"
                        visible: manager.audio.volumeSlider
                        from: 0
                        to: 1
                        value: manager.audio.SoundVolume
                        onMoved: manager.audio.ChangeVolume(value)
                    }
                }

                Column {
                    width: parent.width
                    spacing: Theme.gap
                    visible: settingsTabs.currentIndex === 1

                    Button {
                        objectName: "room2D"
                        width: parent.width
                        kind: "indigo"
                        text: "Play the 2D table"
                        onClicked: manager.changeRoom()
                    }

                    Caption {
                        objectName: "frameTime"
                        text: "Frame " + frames.text
                        visible: frames.text !== ""
                    }

                    FPSDisplay {
                        id: frames

                        running: manager.settingsShown && settingsTabs.currentIndex === 1
                    }
                }
            }
        }
    }

    Later {
        when: manager.winSequence.historyShown
        PopUp {
            objectName: "historyPanel"
            title: "Winning numbers"
            panelWidth: 760
            shown: manager.winSequence.historyShown
            onCloseRequested: manager.winSequence.hidehistory()

            Flow {
                width: parent.width
                spacing: Theme.tightGap

                Repeater {
                    model: manager.winSequence.historyRows

                    PocketPill {
                        required property var modelData

                        text: modelData.text
                        colour: modelData.colour
                        size: 64
                    }
                }
            }
        }
    }

    Later {
        when: manager.reconnectShown
        PopUp {
            objectName: "reconnectPanel"
            title: "Connection lost"
            panelWidth: 640
            closable: false
            shown: manager.reconnectShown

            Column {
                width: parent.width
                spacing: Theme.gap

                Label {
                    width: parent.width
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    text: "The table has lost its link to the server."
                    color: Theme.muted
                }

                Button {
                    objectName: "goHome"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 320
                    text: "Back to lobby"
                    onClicked: manager.CALL_Leave_table()
                }
            }
        }
    }
}
