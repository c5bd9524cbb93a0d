// A row of tabs that scrolls when they do not fit; a tap only emits `activated`, and the owner sets `currentIndex`.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit

Well {
    id: tabs

    // The texts of the tabs. Each tab's objectName is this item's followed by its index.
    property var model: []
    property int currentIndex: 0
    property int size: Theme.tabSize
    readonly property real tabPadding: 28
    readonly property real naturalWidth: model.reduce((sum, text) => sum + tabs.widthOf(text), 0)

    signal activated(int index)

    function widthOf(text: string): real {
        // Reading the font makes the callers' bindings follow it.
        return metrics.font.pixelSize > 0 ? Math.max(112, Math.ceil(metrics.advanceWidth(text)) + 2 * tabPadding) : 0;
    }

    function scrollTo(x: real) {
        strip.contentX = Math.max(0, Math.min(x, row.width - width));
    }

    // Compiled ahead of time, a test of the item that itemAt() gives crashes when there is none, so the
    // index is checked instead, against the tabs made so far: made over frames, they come one by one.
    function reveal() {
        if (currentIndex < 0 || currentIndex >= repeater.count || repeater.made < repeater.count)
            return;
        const tab = repeater.itemAt(currentIndex);
        scrollTo(tab.x + (tab.width - width) / 2);
    }

    implicitWidth: naturalWidth
    implicitHeight: Theme.target
    radius: height / 2
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.PageTabList
    onCurrentIndexChanged: reveal()

    FontMetrics {
        id: metrics

        font.family: Theme.fontFamily(tabs.size, Font.ExtraBold)
        font.pixelSize: tabs.size
        font.weight: Font.ExtraBold
    }

    Flickable {
        id: strip

        anchors.fill: parent
        contentWidth: row.width
        interactive: tabs.naturalWidth > width
        clip: interactive
        boundsBehavior: Flickable.StopAtBounds

        Row {
            id: row

            onPositioningComplete: tabs.reveal()

            Repeater {
                id: repeater

                property int made: 0

                model: tabs.model
                onItemAdded: made += 1
                onItemRemoved: made -= 1

                Tab {
                    required property int index
                    required property string modelData

                    objectName: tabs.objectName + index
                    width: tabs.widthOf(text) + Math.max(0, tabs.width - tabs.naturalWidth) / repeater.count
                    height: tabs.height
                    text: modelData
                    size: tabs.size
                    current: index === tabs.currentIndex
                    divided: index > 0 && !current && index !== tabs.currentIndex + 1
                    onClicked: tabs.activated(index)
                }
            }
        }
    }

    RoundButton {
        objectName: tabs.objectName + "Earlier"
        anchors.verticalCenter: parent.verticalCenter
        visible: strip.interactive && !strip.atXBeginning
        glyph: "back"
        ink: "gold"
        text: "Earlier tabs"
        onClicked: tabs.scrollTo(strip.contentX - tabs.width / 2)
    }

    RoundButton {
        objectName: tabs.objectName + "Later"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: strip.interactive && !strip.atXEnd
        glyph: "next"
        ink: "gold"
        text: "More tabs"
        onClicked: tabs.scrollTo(strip.contentX + tabs.width / 2)
    }
}
