// The operator's banners, one at a time, with a dot for each.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit

Item {
    id: carousel

    // QImages.
    property var banners: []
    readonly property alias currentIndex: slides.currentIndex

    Accessible.role: Accessible.Graphic
    Accessible.name: "Banners"

    NineSlice {
        anchors.fill: parent
        name: "kit/panel-gold"
    }

    ListView {
        id: slides

        objectName: "banners"
        anchors.fill: parent
        anchors.margins: Theme.selectedBorder
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: carousel.banners

        delegate: SpriteView {
            required property var modelData

            width: slides.width
            height: slides.height
            image: modelData
            radius: Theme.panelRadius - Theme.selectedBorder
            crop: true
        }

        Item {
            anchors.fill: parent
            visible: slides.count === 0

            Picture {
                anchors.centerIn: parent
                width: 200
                height: 160
                name: "kit/empty"
            }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        spacing: Theme.tightGap
        visible: slides.count > 1

        Repeater {
            model: slides.count

            Rectangle {
                required property int index

                width: index === slides.currentIndex ? 32 : 10
                height: 10
                radius: 5
                color: index === slides.currentIndex ? Theme.gold : Theme.muted
                opacity: index === slides.currentIndex ? 1 : 0.6
            }
        }
    }
}
