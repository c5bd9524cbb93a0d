// A hidden part of a screen, such as a pop-up, made when `when` first holds and kept after, so that a screen
// builds, decodes and paints only what it shows. Its pictures decode on the reader's thread as it is made,
// and it shows once they have come, so that its first opening neither stalls a frame nor shows them blank.
import QtQuick
import Parlour.Kit

Item {
    id: later

    // The condition that shows the part.
    property bool when: false
    default property Component part
    // The part, once made.
    property Item item: null
    // Not a child: what is declared inside is the part.
    readonly property PicturesReady pictures: PicturesReady {
        target: later.item
    }

    // A bound component is made in its own context, as `createObject` does and a Loader would not.
    function make() {
        if (when && !item && part) {
            Decoding.making = true;
            item = part.createObject(later);
            Decoding.making = false;
        }
    }

    anchors.fill: parent
    // Above the screen, as the pop-ups are.
    z: 100
    visible: pictures.ready
    onWhenChanged: make()
    Component.onCompleted: make()
}
