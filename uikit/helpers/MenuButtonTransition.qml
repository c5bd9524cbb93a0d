// A text button whose font changes while it is pressed.
import QtQuick
import Parlour.Kit

Tappable {
    id: control

    property int normalWeight: Font.DemiBold
    property int pressedWeight: Font.Black

    contentItem: Label {
        horizontalAlignment: Text.AlignHCenter
        text: control.text
        weight: control.down ? control.pressedWeight : control.normalWeight
    }
}
