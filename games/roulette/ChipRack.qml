// The chips to bet with, in their rack; the one chosen stands larger with its glow. A chip that the balance
// does not cover is disabled.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Core
import Parlour.Kit

Item {
    id: rack

    property var values: []
    property string selected
    property var affordable: []

    signal chosen(int value)

    width: values.length * 84 + 36
    height: 100

    NineSlice {
        anchors.fill: parent
        anchors.topMargin: 12
        anchors.bottomMargin: 4
        name: "kit/rack"
        pill: true
    }

    Row {
        anchors.centerIn: parent
        spacing: 6

        Repeater {
            model: rack.values

            Tappable {
                id: chip

                required property int modelData
                readonly property bool chosen: rack.selected === String(modelData)

                objectName: "chip" + modelData
                width: 78
                height: 100
                enabled: rack.enabled && rack.affordable.includes(modelData)
                text: "Chip " + modelData
                silent: true
                opacity: enabled ? 1 : Theme.disabledOpacity
                onClicked: {
                    AudioManager.PlayCoinDrop();
                    rack.chosen(modelData);
                }

                Picture {
                    anchors.centerIn: parent
                    visible: chip.chosen
                    name: "cards/chip-glow"
                    scale: 0.95
                }

                Picture {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: chip.chosen ? -6 : 0
                    name: "Roulette/chip-" + chip.modelData
                    scale: (chip.chosen ? 1.2 : 1) * (chip.down ? 0.92 : 0.8)

                    Behavior on scale  {
                        NumberAnimation {
                            duration: Theme.quick
                        }
                    }
                }
            }
        }
    }
}
