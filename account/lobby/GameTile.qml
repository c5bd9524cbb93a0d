// One game of the grid: its illustration and name; a tap opens it, downloading its content first.
import QtQuick
import Parlour.Kit

Tappable {
    id: tile

    required property int index
    required property var modelData
    // The lobby's manager.
    required property var lobby

    objectName: "tile" + modelData.name.replace(/[^A-Za-z0-9]/g, "")
    width: Theme.tileWidth
    height: Theme.tileHeight
    text: modelData.name
    enabled: !loader.downloading
    scale: down ? 0.96 : 1
    onClicked: lobby.openGame(modelData.index, loader)

    Behavior on scale  {
        NumberAnimation {
            duration: Theme.quick
        }
    }

    LoaderScript {
        id: loader
    }

    // The tiles of a tab come in one after another.
    SequentialAnimation {
        running: true

        PropertyAction {
            target: tile
            property: "opacity"
            value: 0
        }
        PauseAnimation {
            duration: Math.min(tile.index, 12) * 30
        }
        NumberAnimation {
            target: tile
            property: "opacity"
            to: 1
            duration: Theme.smooth
            easing.type: Easing.OutCubic
        }
    }

    background: Item {
        Picture {
            // The tile's own size, which is known as the picture is made, so that it decodes once at it:
            // a whole grid of them is made, each at the screen's size of a tile rather than at its file's.
            width: tile.width
            height: tile.height
            atDrawnSize: true
            name: tile.modelData.picture
            opacity: loader.alpha
        }

        Label {
            x: Theme.tightGap
            width: parent.width - 2 * x
            y: parent.height - height - 10
            height: 56
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.captionSize
            text: tile.modelData.name
            size: Theme.tileSize
            weight: Font.ExtraBold
            color: loader.downloading ? Theme.muted : Theme.text
            Accessible.ignored: true
        }

        Rectangle {
            anchors.fill: parent
            radius: Theme.panelRadius
            visible: loader.downloading
            color: Theme.dim
        }

        Column {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -12
            width: parent.width - 32
            spacing: Theme.tightGap
            visible: loader.downloading

            Label {
                objectName: tile.objectName + "Progress"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: loader.text
                size: Theme.captionSize
                weight: Font.Bold
            }

            ProgressBar {
                width: parent.width
                height: 14
                value: loader.slider
            }
        }

        FocusRing {
            radius: Theme.panelRadius + 4
            visible: tile.visualFocus
        }
    }
}
