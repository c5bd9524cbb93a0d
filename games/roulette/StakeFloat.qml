// A stake that the server took, rising from the total and fading out in a second.
import QtQuick
import Parlour.Kit

Label {
    id: rising

    objectName: "stakeFloat"
    anchors.horizontalCenter: parent.horizontalCenter
    size: Theme.balanceSize
    weight: Font.ExtraBold
    color: Theme.gold

    NumberAnimation on y  {
        to: -100
        duration: 1000
        easing.type: Easing.OutQuad
    }

    SequentialAnimation on opacity  {
        NumberAnimation {
            to: 0
            duration: 1000
        }
        ScriptAction {
            script: rising.destroy()
        }
    }
}
