// A quiet action shown as gold, underlined text.
import QtQuick
import Parlour.Kit

Tappable {
    id: control

    property int size: Theme.bodySize

    implicitWidth: Math.max(Theme.target, implicitContentWidth + leftPadding + rightPadding)
    horizontalPadding: Theme.tightGap
    Accessible.role: Accessible.Link

    contentItem: Label {
        horizontalAlignment: Text.AlignHCenter
        text: control.text
        size: control.size
        color: !control.enabled ? Theme.faint : control.down || control.visualFocus ? Theme.text : Theme.gold
        font.underline: true
        Accessible.ignored: true
    }
}
