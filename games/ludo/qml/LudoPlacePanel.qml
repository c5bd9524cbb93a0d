// One place beside the board: the player's picture in the turn ring, the name, the score and the die.
import QtQuick
import Parlour.Kit
import Parlour.Tables
import Parlour.Ludo

Item {
    id: panel

    required property LudoNumberPlayerControlOffline seat
    required property int shift
    required property GameManagerOffline manager
    // The die sits at the side nearer the board.
    property bool dieRight: true
    readonly property color tint: LudoTheme.colour(seat.place, shift)

    width: LudoTheme.placeWidth
    height: LudoTheme.placeHeight
    visible: seat.seated
    objectName: "place" + seat.place
    Accessible.role: Accessible.Grouping
    Accessible.name: seat.userName

    Plate {
        anchors.fill: parent
        trimmed: panel.seat.active

        Glow {
            visible: panel.seat.active
        }
    }

    Rectangle {
        x: Theme.panelPadding
        y: Theme.panelPadding
        width: 8
        height: parent.height - 2 * Theme.panelPadding
        radius: 4
        color: panel.tint
    }

    Item {
        id: face

        x: 28
        y: 14
        width: 84
        height: 84

        Avatar {
            anchors.centerIn: parent
            size: 72
            fallback: "kit/face" + (panel.seat.place * 3 % 12 + 2)
        }

        Arc {
            id: ring

            anchors.fill: parent
            visible: panel.seat.ringShown
            thickness: 7
            value: panel.fill
            color: panel.fill <= 0.3 ? Theme.alert : Theme.win
        }
    }

    // The ring turns red at three tenths, as the ticking starts.
    property real fill: 1
    property int rings: seat.ringCount
    onRingsChanged: {
        fill = 1;
        run.restart();
    }

    NumberAnimation on fill {
        id: run

        from: 1
        to: 0
        duration: panel.seat.TotalTime * 1000
        running: false
    }

    Tag {
        x: face.x + 8
        y: face.y + face.height - 10
        visible: panel.seat.bot
        text: "BOT"
    }

    Column {
        x: face.x + face.width + Theme.panelPadding
        y: 16
        width: dieBox.x - x - Theme.tightGap

        Label {
            objectName: panel.objectName + "Name"
            width: parent.width
            text: panel.seat.userName
            weight: Font.Bold
            shrinks: true
        }
        Row {
            spacing: Theme.tightGap

            Caption {
                anchors.verticalCenter: parent.verticalCenter
                text: "Score"
            }
            Amount {
                objectName: panel.objectName + "Score"
                text: panel.seat.score
            }
        }
    }

    Row {
        x: face.x + face.width + Theme.panelPadding
        y: panel.height - 40
        spacing: 6

        Repeater {
            model: 3

            delegate: Picture {
                required property int index

                width: 26
                height: 26
                name: "Ludo/star"
                opacity: index < panel.seat.sixes ? 1 : 0.2
            }
        }
    }

    Tappable {
        id: dieBox

        objectName: "die" + panel.seat.place
        x: panel.width - width - Theme.panelPadding
        anchors.verticalCenter: parent.verticalCenter
        width: 84
        height: 84
        enabled: panel.seat.dieEnabled
        text: "Roll the die"
        onClicked: panel.manager.DiceAnimation(panel.seat.place)

        Well {
            anchors.fill: parent
            radius: Theme.wellRadius
            border.color: panel.seat.dieEnabled ? Theme.gold : Theme.line
            border.width: panel.seat.dieEnabled ? Theme.selectedBorder : Theme.border
        }

        Die {
            anchors.centerIn: parent
            size: LudoTheme.die * (dieBox.down ? 0.9 : 1) * 0.8
            value: Math.max(1, panel.seat.diceValue)
            rolling: panel.seat.rolling
            opacity: panel.seat.diceValue > 0 || panel.seat.rolling ? 1 : 0.35
        }

        SequentialAnimation on scale {
            running: panel.seat.dieEnabled && panel.visible
            loops: Animation.Infinite
            NumberAnimation { to: 1.08; duration: 420; easing.type: Easing.InOutQuad }
            NumberAnimation { to: 1; duration: 420; easing.type: Easing.InOutQuad }
        }
    }
}
