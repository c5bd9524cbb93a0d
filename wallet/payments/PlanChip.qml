// One plan: its pile of coins, its price and, when it gives more than it costs, a bonus badge.
import QtQuick
import Parlour.Kit

Tappable {
    id: chip

    required property int index
    required property string price
    required property string coinText
    required property string percentage
    required property bool percentageobj
    required property bool selected
    required property int pile

    objectName: "plan" + index
    width: 200
    height: 158
    text: "₹" + coinText + (percentageobj ? ", " + percentage + " bonus" : "")
    scale: down ? 0.95 : 1
    // A plan may be made over frames, its pile asked for only once it is whole.
    opacity: pile.status === Image.Ready || pile.status === Image.Error ? 1 : 0
    Accessible.role: Accessible.RadioButton
    Accessible.checked: selected

    Behavior on scale  {
        NumberAnimation {
            duration: Theme.quick
        }
    }
    Behavior on opacity  {
        NumberAnimation {
            duration: Theme.quick
        }
    }

    background: NineSlice {
        name: "kit/tile"

        Glow {
            visible: chip.selected
        }
    }

    Picture {
        id: pile

        objectName: chip.objectName + "Pile"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        width: 168
        height: 84
        name: "Login-Home/pile-" + chip.pile
        // The plans come with the server's reply, after the page is made: the pile decodes on the reader's
        // thread, and the plan fades in once it has come.
        asynchronous: true
    }

    Amount {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.panelPadding
        width: parent.width - 2 * Theme.gap
        horizontalAlignment: Text.AlignHCenter
        text: "₹" + chip.coinText
        size: Theme.titleSize
        color: chip.selected ? Theme.gold : Theme.text
    }

    Tag {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -4
        height: 34
        visible: chip.percentageobj
        kind: chip.selected ? "gold" : "red"
        text: "+" + chip.percentage + " Bonus"
    }

    Rectangle {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: -10
        width: 40
        height: 40
        radius: 20
        scale: chip.selected ? 1 : 0
        visible: scale > 0
        color: Theme.gold
        border.color: Theme.inkOnGold
        border.width: Theme.border

        Behavior on scale  {
            NumberAnimation {
                duration: Theme.smooth
                easing.type: Easing.OutBack
            }
        }

        Glyph {
            anchors.centerIn: parent
            name: "check"
            ink: "dark"
            size: 26
        }
    }
}
