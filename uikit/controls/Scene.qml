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

    anchors.fill: parent

    Background {
        id: background

        // A tap beside the controls puts the keyboard away.
        MouseArea {
            anchors.fill: parent
            onPressed: safe.forceActiveFocus()
        }
    }

    Item {
        id: safe

        anchors.centerIn: parent
        width: scene.portrait ? Theme.shortSide : Theme.longSide
        height: scene.portrait ? Theme.longSide : Theme.shortSide
    }
}
