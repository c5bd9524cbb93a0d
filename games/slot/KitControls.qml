// The machine's own controls, for a screen that turns its features on: auto spins, max bet, auto and spin.
import QtQuick
import Parlour.Kit
import Parlour.Slot

Row {
    id: bar

    required property SlotControls controls
    property alias spinButton: spin

    spacing: Theme.gridGap

    component Stepper: Plate {
        id: stepper

        property string caption
        property string value
        property string name
        property bool active: true

        signal lower
        signal raise

        // Room between the knobs for the caption.
        width: 250
        height: Theme.primaryTarget + 8

        RoundButton {
            objectName: stepper.name + "Minus"
            x: Theme.panelPadding
            anchors.verticalCenter: parent.verticalCenter
            width: 56
            height: 56
            glyph: "minus"
            text: "Fewer " + stepper.caption
            enabled: stepper.active
            onClicked: stepper.lower()
        }

        Column {
            anchors.centerIn: parent

            Caption {
                anchors.horizontalCenter: parent.horizontalCenter
                text: stepper.caption
            }

            Amount {
                objectName: stepper.name
                anchors.horizontalCenter: parent.horizontalCenter
                text: stepper.value
                size: Theme.buttonSize
            }
        }

        RoundButton {
            objectName: stepper.name + "Plus"
            anchors.right: parent.right
            anchors.rightMargin: Theme.panelPadding
            anchors.verticalCenter: parent.verticalCenter
            width: 56
            height: 56
            glyph: "plus"
            text: "More " + stepper.caption
            enabled: stepper.active
            onClicked: stepper.raise()
        }
    }

    Stepper {
        name: "autoSpins"
        caption: "Auto spins"
        value: bar.controls.AutoSpinsCountText
        active: bar.controls.controlsActive
        onLower: bar.controls.AutoSpinMinus_Click()
        onRaise: bar.controls.AutoSpinPlus_Click()
    }

    Button {
        objectName: "maxBet"
        width: 122
        height: Theme.primaryTarget + 8
        kind: "indigo"
        text: "MAX"
        enabled: bar.controls.controlsActive
        onClicked: bar.controls.MaxBet_Click()
    }

    Button {
        objectName: "autoSpin"
        width: 122
        height: Theme.primaryTarget + 8
        kind: bar.controls.Auto ? "red" : "indigo"
        text: "AUTO"
        enabled: bar.controls.autoSpinActive
        onClicked: bar.controls.AutoSpin_Click()
    }

    SpinButtonBehavior {
        id: spin

        objectName: "spinButton"
        width: 220
        height: Theme.primaryTarget + 8
        controls: bar.controls
    }
}
