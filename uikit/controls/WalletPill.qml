// The balance behind a coin, with a knob at its end when `glyph` names one.
import QtQuick
import Parlour.Kit

Well {
    id: pill

    property alias text: amount.text
    property alias glyph: knob.glyph
    // Names the knob for screen readers.
    property alias action: knob.text

    signal clicked

    implicitWidth: glyph ? 326 : 254
    implicitHeight: glyph ? Theme.target : 60
    radius: height / 2

    Coin {
        id: coin

        x: (pill.height - height) / 2 + 2
        anchors.verticalCenter: parent.verticalCenter
        size: pill.height * 0.64
    }

    Amount {
        id: amount

        objectName: pill.objectName + "Amount"
        anchors.fill: parent
        anchors.leftMargin: coin.x + coin.width + 12
        anchors.rightMargin: knob.visible ? knob.width + Theme.tightGap : Theme.gap
        size: pill.height < Theme.target ? Theme.buttonSize : Theme.balanceSize
    }

    RoundButton {
        id: knob

        objectName: pill.objectName + "Button"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: glyph !== ""
        onClicked: pill.clicked()
    }
}
