// One tab of Tabs: a gold pill while it is the current one.
import QtQuick
import Parlour.Kit

Tappable {
    id: tab

    property bool current: false
    property bool divided: false
    property int size: Theme.tabSize

    Accessible.role: Accessible.PageTab
    Accessible.selected: current

    background: Item {
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 1.5
            height: 28
            color: Theme.line
            visible: tab.divided
        }

        NineSlice {
            anchors.fill: parent
            name: tab.current ? "kit/pill-gold" : "kit/pill-indigo"
            pill: true
            visible: tab.current || tab.down
            opacity: tab.down ? 0.8 : 1
        }

        FocusRing {
            visible: tab.visualFocus
        }
    }

    contentItem: Label {
        horizontalAlignment: Text.AlignHCenter
        text: tab.text
        size: tab.size
        weight: tab.current ? Font.ExtraBold : Font.Bold
        color: tab.current ? Theme.inkOnGold : Theme.muted
        Accessible.ignored: true
    }
}
