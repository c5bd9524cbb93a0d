// A picture and a text that flip as soon as the finger is down. Setting `isOn` raises no `clickEvent`.
import QtQuick
import Parlour.Kit

Tappable {
    id: control

    property bool isOn: false
    property string spriteOn
    property string spriteOff
    property string textOn
    property string textOff

    signal clickEvent

    text: isOn ? textOn : textOff
    onPressed: {
        control.isOn = !control.isOn;
        control.clickEvent();
    }

    background: Picture {
        name: control.isOn ? control.spriteOn : control.spriteOff
    }

    contentItem: Label {
        horizontalAlignment: Text.AlignHCenter
        text: control.text
    }
}
