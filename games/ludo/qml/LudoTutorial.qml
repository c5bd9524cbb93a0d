// The first-time guide of a mode: a message per step over a small scripted track.
import QtQuick
import Parlour.Kit
import Parlour.Ludo

Item {
    id: guide

    required property FTUEManagerOffline tutorial
    required property Item safe
    readonly property int step: tutorial.TutorialIndex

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
            enabled: !guide.tutorial.tokenToTap
            text: guide.tutorial.lastStep ? "Let's play" : "Next"
            glyph: guide.tutorial.lastStep ? "play" : "next"
            onClicked: guide.tutorial.lastStep ? guide.tutorial.EndTutorial() : guide.tutorial.Next_FTUE()
        }
    }
}
