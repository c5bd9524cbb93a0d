// The root of a screen: it fills the stage, and `safe` is the middle part that every phone shows.
import QtQuick
import Parlour.Kit

FocusScope {
    id: scene

    // The name of a picture to show in place of the night sky.
    property alias backdrop: background.name
    readonly property alias safe: safe
    readonly property bool portrait: height > width
    // Set by a screen that shows the app's passing messages in a place of its own; the window's toast then
    // stays away.
    property bool showsToasts: false
    // How far below the top the toast's pill shows: in the middle of the header, where a screen keeps its
    // title or past results; one that shows something there the player watches moves it. A screen that
    // sets `toastBottom` instead has the pill end there, growing upwards with a longer message.
    property real toastTop: (Theme.headerHeight - 64) / 2
    property real toastBottom: -1
    // The most room across that the pill may take before the message wraps, and where its middle lies
    // across: the middle of the screen unless the screen says.
    property real toastWidth: 720
    property real toastCentre: width / 2

    // What stands still over the backdrop, under everything else, as a betting room's table and its seats:
    // over the whole screen, and in the middle part that every phone shows. The renderer draws it with the
    // backdrop into one picture of the screen's pixels and shows that picture each frame, in place of drawing
    // the parts over one another again, until one of them changes.
    property alias furniture: furnished.data
    property alias safeFurniture: furnishedSafe.data

    anchors.fill: parent

    Item {
        id: still

        anchors.fill: parent
        // Qt's software renderer, which the tests draw with, can show a stale copy of such a picture, and gains
        // nothing from it.
        layer.enabled: furnished.children.length + furnishedSafe.children.length > 0 && GraphicsInfo.api !== GraphicsInfo.Software
        // The size is asked for in the window's own units, which the renderer multiplies by the device's ratio,
        // so the stage's zoom alone makes it the screen's pixels.
        layer.textureSize.width: Math.ceil(width * zoom)
        layer.textureSize.height: Math.ceil(height * zoom)

        readonly property real zoom: Decoding.density / Screen.devicePixelRatio

        Background {
            id: background

            // A tap beside the controls puts the keyboard away.
            MouseArea {
                anchors.fill: parent
                onPressed: safe.forceActiveFocus()
            }
        }

        Item {
            id: furnished

            anchors.fill: parent
        }

        Item {
            id: furnishedSafe

            // Where `safe` lies, as this item fills the screen too.
            x: safe.x
            y: safe.y
            width: safe.width
            height: safe.height
        }
    }

    Item {
        id: safe

        anchors.centerIn: parent
        width: scene.portrait ? Theme.shortSide : Theme.longSide
        height: scene.portrait ? Theme.longSide : Theme.shortSide
    }
}
