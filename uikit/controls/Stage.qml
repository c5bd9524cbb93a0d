// Fills the window with a canvas that is at least 720 units on its short side and 1280 on its long one, plus a
// margin at each end, so that the middle 1280 stays clear of the window's edges even on a 16:9 screen.
import QtQuick
import Parlour.Kit

Item {
    id: stage

    default property alias content: canvas.data
    readonly property alias canvas: canvas
    readonly property bool portrait: height > width
    // Window pixels per canvas unit.
    readonly property real zoom: Math.max(0.01, Math.min(Math.min(width, height) / Theme.shortSide, Math.max(width, height) / (Theme.longSide + 2 * Theme.edgeGap)))
    readonly property var keyboard: Qt.inputMethod
    // Android reports its keyboard in device pixels.
    property real keyboardHeight: keyboard.visible ? keyboard.keyboardRectangle.height / (Qt.platform.os === "android" ? Screen.devicePixelRatio : 1) : 0
    readonly property Item focused: Window.activeFocusItem

    // How far the canvas must rise for the focused field to clear the keyboard.
    function lift(): real {
        if (keyboardHeight <= 0 || !focused)
            return 0;
        const bottom = (focused.mapToItem(canvas, 0, focused.height).y + Theme.gap) * zoom;
        return Math.max(0, Math.min(keyboardHeight, bottom - (height - keyboardHeight)));
    }

    anchors.fill: parent

    // Once the window has given the stage its size: before, the zoom is the floor's, and every picture made
    // then would be asked for at a few pixels, only to be asked for again a moment later.
    Binding {
        target: Decoding
        property: "density"
        when: stage.width > 0 && stage.height > 0
        value: stage.zoom * Screen.devicePixelRatio
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.night
        visible: canvas.y < 0
    }

    Item {
        id: canvas

        // Painted items find the zoom by this name.
        objectName: "stageCanvas"
        y: -stage.lift()
        width: stage.width / stage.zoom
        height: stage.height / stage.zoom
        scale: stage.zoom
        transformOrigin: Item.TopLeft

        Behavior on y  {
            NumberAnimation {
                duration: Theme.quick
            }
        }
    }
}
