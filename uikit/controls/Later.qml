// A hidden part of a screen, such as a pop-up, made when `when` first holds and kept after, so that a screen
// builds, decodes and paints only what it shows.
import QtQuick

Item {
    id: later

    // The condition that shows the part.
    property bool when: false
    default property Component part
    // The part, once made.
    property Item item: null

    // A bound component is made in its own context, as `createObject` does and a Loader would not.
    function make() {
        if (when && !item && part)
            item = part.createObject(later);
    }

    anchors.fill: parent
    // Above the screen, as the pop-ups are.
    z: 100
    onWhenChanged: make()
    Component.onCompleted: make()
}
