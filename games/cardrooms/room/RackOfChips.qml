// The chips at the foot of a room. A chip that the wallet does not cover, or any while betting is
// closed, is dimmed and does nothing.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Tables

Item {
    id: rack

    // The room's ChipRack.
    required property var chips

    width: 584
    height: 96

    NineSlice {
        anchors.fill: parent
        name: "kit/rack"
    }

    Row {
        anchors.centerIn: parent
        spacing: 32

        Repeater {
            model: rack.chips.values

            delegate: Tappable {
                id: knob

                required property int index
                required property int modelData
                readonly property bool chosen: rack.chips.selected === index
                readonly property bool live: rack.chips.enabled[index] === true

                objectName: "chip" + modelData
                width: 76
                height: 76
                enabled: live
                text: "Chip " + modelData
                Accessible.checked: chosen
                onClicked: rack.chips.choose(index)

                Chip {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: knob.chosen ? -20 : 0
                    value: knob.modelData
                    size: knob.chosen ? 100 : 76
                    selected: knob.chosen && knob.live
                    opacity: knob.live ? 1 : Theme.disabledOpacity
                    scale: knob.down ? 0.92 : 1

                    Behavior on size  {
                        NumberAnimation {
                            duration: Theme.quick
                        }
                    }
                }
            }
        }
    }
}
