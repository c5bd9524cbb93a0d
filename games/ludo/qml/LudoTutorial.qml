// The first-time guide of a mode: a message per step over a small scripted track.
import QtQuick
import Parlour.Kit
import Parlour.Tables
import Parlour.Ludo

Item {
    id: guide

    required property FTUEManagerOffline tutorial
    required property Item safe
    readonly property int step: tutorial.TutorialIndex
    // Where the board's left edge is drawn: the room beside it is free.
    readonly property real boardLeft: (width - LudoTheme.boardSize) / 2

    Picture {
        anchors.centerIn: parent
        width: LudoTheme.boardSize + 2 * LudoTheme.boardMargin
        height: width
        name: "Ludo/board"
        opacity: 0.35
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.dim
    }

    Title {
        objectName: "tutorialTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.edgeGap
        text: "How to play " + guide.tutorial.mode
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 110
        spacing: Theme.edgeGap

        Plate {
            width: 220
            height: 84

            Column {
                anchors.centerIn: parent

                Caption {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Your score"
                }
                Amount {
                    objectName: "tutorialScore"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: guide.tutorial.Score_Txt
                }
            }
        }
        Plate {
            width: 220
            height: 84
            visible: guide.step >= 4

            Column {
                anchors.centerIn: parent

                Caption {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Opponent"
                }
                Amount {
                    objectName: "tutorialOpponentScore"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: guide.tutorial.OpponentScore_Txt
                }
            }
        }
    }

    // A short strip of cells on which the scripted tokens walk.
    Row {
        id: track

        anchors.horizontalCenter: parent.horizontalCenter
        y: 250
        spacing: 4

        Repeater {
            model: 10

            delegate: Rectangle {
                required property int index

                width: LudoTheme.cell + 8
                height: LudoTheme.cell + 8
                radius: 8
                color: index === 9 ? LudoTheme.colours[0] : "#F7F4FF"
                border.color: "#D6D0EA"
            }
        }
    }

    Tappable {
        objectName: "tutorialToken"
        x: track.x + guide.tutorial.ownCell * (LudoTheme.cell + 12) + 2
        y: track.y - 12
        width: 52
        height: 60
        text: "Move the token"
        enabled: guide.tutorial.tokenToTap
        onClicked: guide.tutorial.tapToken()

        Behavior on x  {
            NumberAnimation {
                duration: 500
                easing.type: Easing.OutQuad
            }
        }

        Picture {
            anchors.fill: parent
            name: "Ludo/token-green"
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -6
            width: 60
            height: 60
            name: "Ludo/ring"
            visible: guide.tutorial.tokenToTap
        }
    }

    Picture {
        x: track.x + 6 * (LudoTheme.cell + 12) + 2
        y: track.y - 12
        width: 52
        height: 60
        name: "Ludo/token-yellow"
        visible: guide.tutorial.opponentShown
    }

    // Step 1: the die, or in "NUMBER" the strip of set values.
    Tappable {
        objectName: "tutorialDie"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 330
        width: 96
        height: 96
        visible: guide.step <= 2 && guide.tutorial.mode !== "NUMBER"
        enabled: guide.tutorial.dieToTap
        text: "Roll the die"
        onClicked: guide.tutorial.rollDie()

        Well {
            anchors.fill: parent
            radius: Theme.wellRadius
            border.color: guide.tutorial.dieToTap ? Theme.gold : Theme.line
            border.width: guide.tutorial.dieToTap ? Theme.selectedBorder : Theme.border
        }
        Die {
            anchors.centerIn: parent
            size: 72
            value: Math.max(1, guide.tutorial.dieValue)
            rolling: guide.tutorial.rolling
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 340
        spacing: 4
        visible: guide.step === 1 && guide.tutorial.mode === "NUMBER"

        Repeater {
            model: [3, 5, 2, 6, 1, 4]

            delegate: Rectangle {
                id: sample

                required property int modelData
                required property int index

                width: LudoTheme.numberEntry + 8
                height: LudoTheme.numberEntry + 8
                radius: Theme.tagRadius
                color: index === 0 ? Theme.gold : Theme.track

                Label {
                    anchors.centerIn: parent
                    text: sample.modelData
                    color: sample.index === 0 ? Theme.inkOnGold : Theme.text
                    weight: Font.ExtraBold
                }
            }
        }
    }

    // Steps 3 and 7: what ends the match.
    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 330
        width: 260
        height: 96
        visible: (guide.step === 3 || guide.step === 7) && guide.tutorial.mode !== "CLASSIC"

        Column {
            anchors.centerIn: parent

            Caption {
                anchors.horizontalCenter: parent.horizontalCenter
                text: guide.tutorial.mode === "NUMBER" ? "Moves left" : "Time left"
            }
            Title {
                anchors.horizontalCenter: parent.horizontalCenter
                text: guide.tutorial.mode === "NUMBER" ? "24" : "05:00"
            }
        }
    }

    Title {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 340
        visible: guide.tutorial.Plus56PointsMessage
        text: "+56 POINTS"
    }

    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 340
        width: 640
        height: 80
        visible: guide.tutorial.tieBreakerUI

        Label {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.edgeGap
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: "Both on 100: the furthest token wins the match."
        }
    }

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - Theme.edgeGap
        width: 900
        height: 200
        trimmed: true

        Label {
            objectName: "tutorialMessage"
            x: Theme.popUpPadding
            y: Theme.edgeGap
            width: parent.width - 2 * Theme.popUpPadding
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            size: Theme.tileSize
            text: guide.tutorial.TutorialTextMessage
        }
        Caption {
            anchors.left: parent.left
            anchors.leftMargin: Theme.popUpPadding
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.edgeGap + 20
            text: "Step " + guide.step + " of 8"
        }
        Button {
            objectName: guide.tutorial.lastStep ? "Step7LetsPlayBtn" : "tutorialNext"
            anchors.right: parent.right
            anchors.rightMargin: Theme.popUpPadding
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.edgeGap
            width: 260
            height: Theme.target
            enabled: !guide.tutorial.tokenToTap && !guide.tutorial.dieToTap && !guide.tutorial.rolling
            text: guide.tutorial.lastStep ? "Let's play" : "Next"
            glyph: guide.tutorial.lastStep ? "play" : "next"
            onClicked: guide.tutorial.lastStep ? guide.tutorial.EndTutorial() : guide.tutorial.Next_FTUE()
        }
    }
}
