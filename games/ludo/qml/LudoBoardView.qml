// The match: the board with its tokens in the middle, a place at each corner, and the mode's clock or
// numbers at the sides.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Ludo

Item {
    id: view

    required property GameManagerOffline manager
    required property Item safe
    readonly property LudoNumberGsNewOffline engine: manager.engine
    readonly property int shift: manager.colourShift
    readonly property string modeName: manager.dashBoardManager.gameModeName
    readonly property BoardRotateManagerOffline rotate: manager.boardRotate

    RoundButton {
        objectName: "leave"
        x: Theme.edgeGap
        y: Theme.edgeGap
        glyph: "back"
        text: "Leave the match"
        onClicked: view.manager.showLeave(true)
    }

    Column {
        x: Theme.edgeGap + Theme.target + Theme.gap
        y: Theme.edgeGap

        Title {
            text: "Ludo"
        }
        Caption {
            objectName: "modeCaption"
            text: view.modeName + (view.manager.dashBoardManager.IsPassAndPlay ? " · Pass and play" : "")
        }
    }

    Row {
        id: knobs

        // The five knobs share what the board leaves at its right; on a 16:9 screen they are smaller than a
        // wide one's, rather than hide under the board.
        readonly property real knob: Math.min(Theme.target, ((view.width - LudoTheme.boardSize) / 2 - Theme.edgeGap - Theme.tightGap - 4 * spacing) / 5)

        anchors.right: parent.right
        anchors.rightMargin: Theme.edgeGap
        y: Theme.edgeGap
        spacing: view.width - LudoTheme.boardSize < 2 * (5 * Theme.target + 4 * Theme.panelPadding + Theme.edgeGap + Theme.tightGap) ? Theme.tightGap : Theme.panelPadding

        RoundButton {
            objectName: "help"
            width: knobs.knob
            height: knobs.knob
            glyph: "question"
            text: "How to play"
            onClicked: help.shown = true
        }
        RoundButton {
            objectName: "emojiButton"
            width: knobs.knob
            height: knobs.knob
            glyph: "smile"
            text: "Send an emoji"
            onClicked: view.manager.emojiPanelShown ? view.manager.EmojiClose() : view.manager.EmojiOpen()
        }
        RoundButton {
            objectName: "rotateBoard"
            width: knobs.knob
            height: knobs.knob
            glyph: "repeat"
            text: "Turn the board"
            onClicked: view.rotate.ClickOnRotateBtn()
        }
        SoundToggles {
            spacing: knobs.spacing
            knob: knobs.knob
        }
    }

    // The board fills the height of the screen.
    Item {
        id: board

        anchors.centerIn: parent
        width: LudoTheme.boardSize
        height: LudoTheme.boardSize
        rotation: view.rotate.rotation

        Behavior on rotation  {
            NumberAnimation {
                duration: 100
            }
        }

        // The picture keeps a margin for its shadow.
        Picture {
            x: -LudoTheme.boardMargin
            y: -LudoTheme.boardMargin
            width: LudoTheme.boardSize + 2 * LudoTheme.boardMargin
            height: width
            name: "Ludo/board"
            rotation: -90 * view.shift
        }

        // The tie-break: each tied seat's road from its furthest token home.
        Repeater {
            model: view.engine.tieBreakShown ? view.engine.tieBreakLines : []

            delegate: Repeater {
                id: line

                required property var modelData
                required property int index

                model: 57 - modelData.from

                delegate: Rectangle {
                    id: dot

                    required property int index
                    readonly property point at: view.engine.cellPoint(line.modelData.place, line.modelData.from + dot.index)

                    x: LudoTheme.frame + at.x * LudoTheme.cell - width / 2
                    y: LudoTheme.frame + at.y * LudoTheme.cell - height / 2
                    width: 16
                    height: 16
                    radius: 8
                    z: 200
                    color: LudoTheme.colour(line.modelData.place, view.shift)
                    border.color: Theme.text
                    border.width: 2
                    opacity: 0
                    Component.onCompleted: grow.start()

                    // Each seat's road draws after the one before it; then the leader's blinks.
                    SequentialAnimation {
                        id: grow

                        PauseAnimation {
                            duration: line.index * 1500 + dot.index * 50
                        }
                        NumberAnimation {
                            target: dot
                            property: "opacity"
                            to: 1
                            duration: 120
                        }
                        PauseAnimation {
                            duration: Math.max(0, view.engine.tieBreakLines.length * 1500 - line.index * 1500 - dot.index * 50)
                        }
                        SequentialAnimation {
                            loops: line.modelData.leader ? 6 : 0

                            NumberAnimation {
                                target: dot
                                property: "opacity"
                                to: 0.25
                                duration: 100
                            }
                            NumberAnimation {
                                target: dot
                                property: "opacity"
                                to: 1
                                duration: 100
                            }
                        }
                    }
                }
            }
        }

        // The cells a walking token leaves stay tinted for a moment.
        Repeater {
            id: trails

            property int next: 0
            // One entry per trail: its cell, its colour and how often it has been lit.
            property var lit: []

            function leave(place: int, index: int) {
                const spots = lit.slice();
                spots[next] = {
                    "at": view.engine.cellPoint(place, index),
                    "tint": LudoTheme.colour(place, view.shift),
                    "serial": (spots[next]?.serial ?? 0) + 1
                };
                lit = spots;
                next = (next + 1) % count;
            }

            model: 12

            delegate: Rectangle {
                id: trail

                required property int index
                readonly property var spot: trails.lit[index] ?? null
                readonly property int serial: spot ? spot.serial : 0

                x: spot ? LudoTheme.frame + (spot.at.x - 0.5) * LudoTheme.cell + 2 : 0
                y: spot ? LudoTheme.frame + (spot.at.y - 0.5) * LudoTheme.cell + 2 : 0
                width: LudoTheme.cell - 4
                height: LudoTheme.cell - 4
                radius: 7
                z: 100
                color: spot ? spot.tint : "transparent"
                opacity: 0
                onSerialChanged: fade.restart()

                NumberAnimation {
                    id: fade

                    target: trail
                    property: "opacity"
                    from: 0.55
                    to: 0
                    duration: 1600
                }
            }
        }

        LudoBurst {
            id: homeBurst

            readonly property int bursts: view.manager.homeBursts

            anchors.centerIn: parent
            z: 400
            onBurstsChanged: start()
        }

        Repeater {
            model: view.engine.tokens

            delegate: Tappable {
                id: token

                required property CoockieMovementOffline modelData
                readonly property int steps: modelData.stepCount

                objectName: "token" + modelData.place + "_" + modelData.cookieStaticIndex
                visible: modelData.seatIndex >= 0 && !modelData.hidden
                width: 52 * modelData.size
                height: 60 * modelData.size
                x: LudoTheme.frame + modelData.spot.x * LudoTheme.cell - width / 2
                y: LudoTheme.frame + modelData.spot.y * LudoTheme.cell - height * 0.68
                z: modelData.order
                // Upright whichever way the board has turned.
                rotation: -view.rotate.rotation
                text: "Token " + (modelData.cookieStaticIndex + 1)
                silent: true
                onClicked: view.manager.tapToken(modelData)
                onStepsChanged: {
                    hop.restart();
                    if (modelData.myLastBoxIndex > 0)
                        trails.leave(modelData.place, modelData.myLastBoxIndex - 1);
                }

                Behavior on rotation  {
                    NumberAnimation {
                        duration: 100
                    }
                }
                Behavior on x  {
                    NumberAnimation {
                        duration: 110
                        easing.type: Easing.OutQuad
                    }
                }
                Behavior on y  {
                    NumberAnimation {
                        duration: 110
                        easing.type: Easing.OutQuad
                    }
                }

                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height * 0.68 - height / 2 + 2
                    width: parent.width * 1.15
                    height: width
                    name: "Ludo/ring"
                    visible: token.modelData.highlighted

                    SequentialAnimation on scale  {
                        running: token.modelData.highlighted && token.visible
                        loops: Animation.Infinite
                        NumberAnimation {
                            from: 0.85
                            to: 1.1
                            duration: 380
                        }
                        NumberAnimation {
                            from: 1.1
                            to: 0.85
                            duration: 380
                        }
                    }
                }

                Picture {
                    id: pawn

                    anchors.fill: parent
                    name: "Ludo/token-" + LudoTheme.colourName(token.modelData.place, view.shift)
                    scale: token.down ? 0.92 : 1
                }

                SequentialAnimation {
                    id: hop

                    NumberAnimation {
                        target: pawn
                        property: "scale"
                        to: 1.4
                        duration: 60
                    }
                    NumberAnimation {
                        target: pawn
                        property: "scale"
                        to: 1
                        duration: 60
                    }
                }
            }
        }
    }

    // Each place beside its own yard: 1 and 0 at the left and 2 and 3 at the right, until the board turns
    // and takes them round with it.
    Repeater {
        model: view.engine.places

        delegate: LudoPlacePanel {
            required property LudoNumberPlayerControlOffline modelData
            readonly property int corner: view.rotate.corners[modelData.place] ?? modelData.place
            readonly property bool atLeft: corner < 2
            readonly property bool atTop: corner === 1 || corner === 2

            seat: modelData
            shift: view.shift
            manager: view.manager
            x: atLeft ? view.safe.x + Theme.gap : view.safe.x + view.safe.width - width - Theme.gap
            y: atTop ? 112 : view.height - height - Theme.gap

            // As long as the board's turn.
            Behavior on x  {
                NumberAnimation {
                    duration: 100
                }
            }
            Behavior on y  {
                NumberAnimation {
                    duration: 100
                }
            }
        }
    }

    // The colour of the own place: the others follow round the board.
    Row {
        x: view.safe.x + Theme.gap + (LudoTheme.placeWidth - width) / 2
        y: view.height / 2 + 86
        spacing: Theme.tightGap

        Repeater {
            model: LudoTheme.colourNames

            delegate: Tappable {
                id: swatch

                required property string modelData
                required property int index

                objectName: "colour" + modelData
                width: 40
                height: 40
                text: "Play " + modelData
                onClicked: view.manager.CheckColor(modelData)

                Rectangle {
                    anchors.centerIn: parent
                    width: swatch.down ? 26 : 30
                    height: width
                    radius: width / 2
                    color: LudoTheme.colours[swatch.index]
                    border.color: view.shift === swatch.index ? Theme.gold : Theme.text
                    border.width: view.shift === swatch.index ? Theme.selectedBorder : Theme.border
                }
            }
        }
    }

    LudoEmojis {
        anchors.fill: parent
        manager: view.manager
        safe: view.safe
    }

    // The mode's panel at the left: the clock of "DICE" or the moves left of "NUMBER".
    Plate {
        objectName: "modePanel"
        x: view.safe.x + Theme.gap
        y: view.height / 2 - height / 2 + 20
        width: LudoTheme.placeWidth
        height: 96
        visible: view.engine.clockText !== "" || view.modeName === "NUMBER"

        Column {
            anchors.centerIn: parent

            Caption {
                anchors.horizontalCenter: parent.horizontalCenter
                text: view.engine.clockText !== "" ? "Time left" : "Moves left"
            }
            Title {
                objectName: view.engine.clockText !== "" ? "matchClock" : "movesLeft"
                anchors.horizontalCenter: parent.horizontalCenter
                text: view.engine.clockText !== "" ? view.engine.clockText : view.engine.movesLeft
            }
        }
    }

    LudoNumberStrip {
        engine: view.engine
        x: view.safe.x + view.safe.width - width - Theme.gap
        y: view.height / 2 - height / 2 + 20
    }

    Tag {
        objectName: "extraMove"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.tightGap
        visible: view.engine.extraMove
        kind: "gold"
        text: "Extra move"
    }

    // The start countdown.
    Rectangle {
        anchors.fill: parent
        visible: view.engine.countdown > 0
        color: Theme.dim

        Column {
            anchors.centerIn: parent

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "The match starts in"
                color: Theme.muted
            }
            Title {
                objectName: "countdown"
                anchors.horizontalCenter: parent.horizontalCenter
                text: view.engine.countdown
                size: Theme.bannerSize
            }
        }
    }

    Plate {
        objectName: "tieBreak"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 - height / 2
        width: 560
        height: 120
        visible: view.engine.tieBreakShown
        trimmed: true

        Column {
            anchors.centerIn: parent

            Caption {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Tie-break: the furthest token"
            }
            Title {
                anchors.horizontalCenter: parent.horizontalCenter
                text: view.engine.tieBreakText
            }
        }
    }

    Repeater {
        model: LudoTheme.colourNames

        delegate: LudoColourInfo {
            required property string modelData
            required property int index

            ui: view.manager.LudoNumberUiManager
            colour: index
        }
    }

    LudoHelp {
        id: help

        objectName: "helpPopUp"
        onCloseRequested: shown = false
    }

    PopUp {
        objectName: "leavePopUp"
        shown: view.manager.leaveShown
        title: "Leave the match?"
        panelWidth: 560
        onCloseRequested: view.manager.showLeave(false)

        Column {
            spacing: Theme.gap

            Label {
                width: 496
                wrapMode: Text.WordWrap
                text: "Leaving counts as a loss, and the entry fee is not returned."
            }
            Row {
                spacing: Theme.gap

                Button {
                    objectName: "leaveYes"
                    width: 240
                    kind: "red"
                    text: "Leave"
                    onClicked: view.manager.LeaveTable()
                }
                Button {
                    objectName: "leaveNo"
                    width: 240
                    kind: "indigo"
                    text: "Stay"
                    onClicked: view.manager.showLeave(false)
                }
            }
        }
    }
}
