// The slot machine: a lit cabinet with five reels, the server's countdown, the line bet and the bet button.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Core
import Parlour.Kit
import Parlour.Tables
import Parlour.Slot

Scene {
    id: scene

    readonly property SlotController machine: manager.slotController
    readonly property SlotControls controls: manager.slotControls
    // For the parts made later, whose own `manager` would hide the id.
    readonly property SlotManager game: manager
    property bool payTableShown: false

    // The round's timer is in the middle of the header: the toast shows below it, over the cabinet's lights.
    toastTop: Theme.headerHeight + Theme.tightGap
    readonly property var lineColours: ["#FFD666", "#6CF0A8", "#FF8FA3", "#7FC8FF", "#C89BFF", "#FFB35C", "#5CE1E6", "#FF6FD8", "#B8F35C", "#FFFFFF"]

    objectName: "slotScene"

    SlotManager {
        id: manager
    }

    // The machine's own sounds: the reels, their stop, coins and free spins.
    SoundMaster {
    }

    TableHeader {
        id: header

        title: "Slots"
        soundToggles: false
        onBackClicked: manager.leave()

        WalletPill {
            objectName: "wallet"
            text: manager.UserWalletText
            Accessible.name: "Wallet " + manager.UserWalletText
        }

        RoundButton {
            objectName: "payTableButton"
            glyph: "info"
            text: "Pay table"
            onClicked: scene.payTableShown = true
        }

        RoundButton {
            objectName: "soundToggle"
            glyph: AudioManager.soundOn ? "sound" : "sound-off"
            text: AudioManager.soundOn ? "Turn sound off" : "Turn sound on"
            onClicked: manager.OnSoundToggleChanged(!AudioManager.soundOn)
        }

        RoundButton {
            objectName: "musicToggle"
            glyph: AudioManager.musicOn ? "music" : "music-off"
            text: AudioManager.musicOn ? "Turn music off" : "Turn music on"
            onClicked: manager.OnMusicToggleChanged(!AudioManager.musicOn)
        }
    }

    TimerRing {
        id: timer

        objectName: "timer"
        x: (scene.width - width) / 2
        y: 8
        size: 88
        text: manager.timertext
        value: Math.max(0, Math.min(1, Number(manager.timertext) / 20))
        urgent: Number(manager.timertext) <= 3
        Accessible.name: "Seconds left " + manager.timertext

        SequentialAnimation on scale  {
            running: manager.timerPulsing
            loops: Animation.Infinite
            alwaysRunToEnd: true
            NumberAnimation {
                to: 1.2
                duration: 500
                easing.type: Easing.InOutQuad
            }
            NumberAnimation {
                to: 1
                duration: 500
                easing.type: Easing.InOutQuad
            }
        }
    }

    Item {
        id: cabinet

        parent: scene.safe
        x: (parent.width - width) / 2
        y: 106
        width: 920
        height: 470

        Picture {
            anchors.fill: parent
            anchors.margins: -40
            name: "Slot/cabinet"
            fillMode: Image.Stretch
        }

        Item {
            id: reelWindow

            readonly property real reelWidth: 148
            readonly property real gap: 12
            readonly property real rowHeight: height / 3

            function cellCentre(row: int, reel: int): point {
                return Qt.point(reel * (reelWidth + gap) + reelWidth / 2, row * rowHeight + rowHeight / 2);
            }

            x: 66
            y: 58
            width: 5 * reelWidth + 4 * gap
            height: 354

            Repeater {
                model: scene.machine.slotGroupsBeh

                SlotReel {
                    // Typed, since compiled ahead of time a `var` holding the reel cannot be assigned to `reel`.
                    required property SlotGroupBehavior modelData
                    required property int index

                    objectName: "reel" + index
                    x: index * (reelWindow.reelWidth + reelWindow.gap)
                    width: reelWindow.reelWidth
                    height: reelWindow.height
                    reel: modelData
                    column: index
                    columns: 5
                    sprites: scene.machine.iconSprites
                    board: scene.machine.winBoard
                }
            }

            Repeater {
                model: 15

                WinCell {
                    required property int index
                    readonly property int row: Math.floor(index / 5)
                    readonly property int reel: index % 5
                    readonly property var board: scene.machine.winBoard

                    x: reel * (reelWindow.reelWidth + reelWindow.gap) + reelWindow.reelWidth * 0.05
                    y: row * reelWindow.rowHeight
                    width: reelWindow.reelWidth * 0.9
                    height: reelWindow.rowHeight
                    kind: board.kinds[index] ?? 0
                    count: board.counts[index] ?? 1
                    order: board.orders[index] ?? 0
                    particles: board.particles[index] === true
                    sprite: board.runs[index] >= 0 ? scene.machine.iconSprites[scene.machine.slotGroupsBeh[reel].shownAt(row)] ?? "" : ""
                    run: board.runs[index] ?? 0
                }
            }

            // The machine's own pay lines, as the player has chosen them.
            Repeater {
                model: scene.machine.linesController.lines

                PayLineView {
                    required property int index
                    required property int number
                    required property var rows
                    required property bool shown
                    required property bool flashing
                    required property int dotsLit
                    required property int order

                    anchors.fill: parent
                    z: order
                    visible: shown
                    renderer: scene.machine.linesController.renderer
                    colour: scene.lineColours[index % scene.lineColours.length]
                    flashing: flashing
                    dotsLit: dotsLit
                    dotCount: scene.machine.linesController.dotCount
                    points: rows.map((row, reel) => reelWindow.cellCentre(row, reel))
                }
            }

            // The lines that the server says won.
            Repeater {
                model: scene.machine.payLines

                PayLineView {
                    required property var modelData
                    required property int index

                    objectName: "serverLine" + index
                    anchors.fill: parent
                    visible: manager.Lines[index] === true
                    renderer: "gradient"
                    colour: "#FFCF4D"
                    thickness: 9
                    flashing: true
                    points: modelData.map((row, reel) => reelWindow.cellCentre(row, reel))
                    Accessible.name: "Winning line " + (index + 1)
                }
            }
        }

        // Line buttons, five at each side of the window.
        Repeater {
            model: scene.machine.linesController.lines

            LineButtonBehavior {
                required property int index

                objectName: "lineButton" + number
                x: index < 5 ? -64 : cabinet.width + 8
                y: 66 + (index % 5) * 70
                colour: scene.lineColours[index % scene.lineColours.length]
                enabled: scene.machine.linesController.buttonsActive
                onClicked: scene.machine.linesController.LineButton(number)
            }
        }

        // The machine's jackpots and held reels, made when its own features are first turned on.
        Later {
            z: 0
            when: manager.kitFeatures

            Item {
                anchors.fill: parent
                visible: manager.kitFeatures

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 2
                    spacing: Theme.tightGap

                    Repeater {
                        model: [["MINI", scene.controls.MiniJackpotAmountText], ["MAXI", scene.controls.MaxiJackpotAmountText], ["MEGA", scene.controls.MegaJackpotAmountText]]

                        Tag {
                            required property var modelData

                            text: modelData[0] + " " + modelData[1]
                            kind: "gold"
                        }
                    }
                }

                // Each pill is drawn 34 high in a tap target of 48.
                Row {
                    x: reelWindow.x
                    y: reelWindow.y + reelWindow.height - 1
                    spacing: reelWindow.gap
                    visible: manager.kitFeatures && scene.controls.hold.active

                    Repeater {
                        model: 5

                        Tappable {
                            id: holdButton

                            required property int index
                            readonly property bool held: scene.controls.hold.holdReels[index] === true

                            objectName: "hold" + index
                            width: reelWindow.reelWidth
                            height: 48
                            text: held ? "Release reel " + (index + 1) : "Hold reel " + (index + 1)
                            enabled: scene.controls.controlsActive
                            onClicked: scene.controls.hold.press(index, !held)

                            Rectangle {
                                anchors.centerIn: parent
                                width: parent.width
                                height: 34
                                radius: height / 2
                                color: holdButton.held ? Theme.gold : Theme.barBottom
                                border.color: Theme.gold
                                border.width: Theme.border
                                scale: holdButton.down ? 0.94 : 1

                                Label {
                                    anchors.centerIn: parent
                                    text: holdButton.held ? "HELD" : "HOLD"
                                    size: Theme.captionSize
                                    weight: Font.ExtraBold
                                    color: holdButton.held ? Theme.inkOnGold : Theme.text
                                    Accessible.ignored: true
                                }
                            }
                        }
                    }
                }
            }
        }

        Tag {
            objectName: "machineCoins"
            anchors.right: parent.right
            anchors.rightMargin: 60
            y: 6
            visible: manager.kitFeatures
            text: "Coins " + scene.machine.balance.text
        }

        Tag {
            objectName: "freeSpins"
            x: 60
            y: 6
            visible: scene.controls.FreeSpins > 0
            text: scene.controls.FreeSpinText + " " + scene.controls.FreeSpinCountText
            kind: "green"
        }

        // "Place BET", which drops in at each round's opening.
        Picture {
            id: banner

            objectName: "banner"
            x: (parent.width - width) / 2
            y: manager.showstop === 1 ? 190 : -200
            width: 460
            height: 92
            visible: manager.showstop !== 0
            name: "Slot/marquee"
            fillMode: Image.Stretch

            Behavior on y  {
                NumberAnimation {
                    duration: 800
                    easing.type: manager.showstop === 1 ? Easing.OutBounce : Easing.InBack
                }
            }

            Title {
                anchors.centerIn: parent
                text: manager.stoptext
                size: Theme.titleSize
            }
        }

        // Made with the scene, so that its pictures are decoded before the first result shows.
        ResultPopUp {
            manager: manager
        }
    }

    BetBar {
        parent: scene.safe
        anchors.horizontalCenter: parent.horizontalCenter
        y: 596
        manager: manager
    }

    // The kit's pictures that the pay table shows and the machine does not: the pop-up's frame and light and
    // the tabs' pills. They decode behind the loading cover with the scene's other pictures, so that the pay
    // table opens within a frame.
    Item {
        visible: false

        NineSlice {
            name: "kit/pop-up"
        }

        Picture {
            name: "kit/pop-up-light"
        }

        NineSlice {
            name: "kit/pill-gold"
        }

        NineSlice {
            name: "kit/pill-indigo"
        }
    }

    // The pay table and the windows of the machine's own features are made when first opened.
    Later {
        when: scene.payTableShown
        overFrames: true

        PayTableController {
            objectName: "payTable"
            manager: scene.game
            colours: scene.lineColours
            shown: scene.payTableShown
            onCloseRequested: scene.payTableShown = false
        }
    }

    Later {
        z: 50
        when: scene.machine.bigWinText !== ""

        BigWinWindow {
            machine: scene.machine
        }
    }

    Later {
        z: 50
        when: scene.controls.jackPotShown > 0

        JackPotWin {
            controls: scene.controls
        }
    }
}
