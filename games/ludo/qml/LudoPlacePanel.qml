// One place beside the board: the player's picture in the turn ring, the name, the score, the sixes of this
// turn and the die.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Account
import Parlour.Kit
import Parlour.Tables
import Parlour.Ludo

Item {
    id: panel

    required property LudoNumberPlayerControlOffline seat
    required property int shift
    required property GameManagerOffline manager
    readonly property color tint: LudoTheme.colour(seat.place, shift)
    // The ring turns red at three tenths, as the ticking starts.
    property real fill: 1
    property int rings: seat.ringCount

    width: LudoTheme.placeWidth
    height: LudoTheme.placeHeight
    visible: seat.seated
    objectName: "place" + seat.place
    Accessible.role: Accessible.Grouping
    Accessible.name: seat.userName
    onRingsChanged: {
        fill = 1;
        run.restart();
    }

    NumberAnimation {
        id: run

        target: panel
        property: "fill"
        from: 1
        to: 0
        duration: panel.seat.TotalTime * 1000
        running: false
    }

    Plate {
        anchors.fill: parent
        trimmed: panel.seat.active

        Glow {
            visible: panel.seat.active
        }
    }

    Rectangle {
        x: Theme.panelPadding
        y: Theme.panelPadding + 4
        width: 6
        height: 72
        radius: 3
        color: panel.tint
    }

    Item {
        id: face

        x: 26
        y: Theme.panelPadding
        width: 80
        height: 80

        Avatar {
            anchors.centerIn: parent
            size: 66
            // The own place shows the player's picture, or the avatar chosen on the dashboard; the others faces
            // of their own.
            image: panel.seat.place === 0 ? SpriteManager.profile_image : undefined
            fallback: "kit/face" + (panel.seat.place === 0 ? panel.manager.dashBoardManager.playerAvtarNO + 1 : panel.seat.place + 8)
        }

        Arc {
            anchors.fill: parent
            visible: panel.seat.ringShown
            thickness: 6
            value: panel.fill
            color: panel.fill <= 0.3 ? Theme.alert : Theme.win
        }
    }

    Tag {
        anchors.horizontalCenter: face.horizontalCenter
        y: face.y + face.height - 16
        visible: panel.seat.bot
        text: "BOT"
    }

    Column {
        x: face.x + face.width + Theme.panelPadding
        y: Theme.panelPadding + 4
        // Clear of the info button at the corner.
        width: panel.width - x - Theme.panelPadding - 24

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

    Caption {
        objectName: panel.objectName + "Missed"
        anchors.right: dieBox.left
        anchors.rightMargin: Theme.tightGap
        y: panel.height - height - Theme.gap
        visible: panel.seat.lives > 0
        text: "Missed " + panel.seat.lives + "/3"
        color: Theme.loss
    }

    // Sixes in a row: a third forfeits the turn.
    Row {
        x: Theme.gap
        y: panel.height - height - Theme.gap
        spacing: 4
        Accessible.role: Accessible.StaticText
        Accessible.name: panel.seat.sixes + " sixes"

        Repeater {
            model: 3

            delegate: Picture {
                id: mark

                required property int index

                width: 30
                height: 30
                name: "Ludo/star"
                opacity: mark.index < panel.seat.sixes ? 1 : 0.22
            }
        }
    }

    // The info button of the place's colour; it comes with each turn start and shrinks away a while after.
    RoundButton {
        readonly property LudoNumberUiManagerOffline ui: panel.manager.LudoNumberUiManager
        readonly property string named: LudoTheme.colourName(panel.seat.place, panel.shift)

        objectName: panel.objectName + "Info"
        x: panel.width - width * 0.7
        y: -height * 0.3
        width: 44
        height: 44
        glyph: "info"
        text: "About " + named
        scale: ui.infoButtonsShown ? 1 : 0
        visible: scale > 0
        onClicked: ui[named.charAt(0).toUpperCase() + named.slice(1) + "InfoBtn"]()

        Behavior on scale  {
            NumberAnimation {
                duration: 500
                easing.type: Easing.InOutQuad
            }
        }
    }

    Tappable {
        id: dieBox

        objectName: "die" + panel.seat.place
        x: panel.width - width - Theme.panelPadding
        y: panel.height - height - Theme.panelPadding
        width: 76
        height: 76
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
            size: LudoTheme.die * (dieBox.down ? 0.9 : 1)
            value: Math.max(1, panel.seat.diceValue)
            rolling: panel.seat.rolling
            opacity: panel.seat.diceValue > 0 || panel.seat.rolling || panel.seat.dieEnabled ? 1 : 0.35
        }

        SequentialAnimation on scale  {
            running: panel.seat.dieEnabled && panel.visible
            loops: Animation.Infinite

            NumberAnimation {
                to: 1.08
                duration: 420
                easing.type: Easing.InOutQuad
            }
            NumberAnimation {
                to: 1
                duration: 420
                easing.type: Easing.InOutQuad
            }
        }
    }
}
