// A hidden part of a screen, such as a pop-up, made when `when` first holds and kept after, so that a screen
// builds, decodes and paints only what it shows. Its pictures decode on the reader's thread as it is made,
// and it shows once they have come, so that its first opening neither stalls a frame nor shows them blank.
import QtQuick
import Parlour.Kit

Item {
    id: later

    // The condition that shows the part.
    property bool when: false
    // Makes the part a few milliseconds of each frame at a time, for one too large to make within a frame;
    // it shows a few frames later, once it is whole and its pictures have come.
    property bool overFrames: false
    default property Component part
    // The part, once made.
    property Item item: null
    // Not a child: what is declared inside is the part.
    readonly property PicturesReady pictures: PicturesReady {
        target: later.item
    }
    property var incubator: null

    // A bound component is made in its own context, as `createObject` does and a Loader would not.
    function make() {
        if (!when || item || incubator || !part)
            return;
        Decoding.partsMaking += 1;
        if (!overFrames) {
            item = part.createObject(later);
            Decoding.partsMaking -= 1;
            return;
        }
        Incubation.take();
        incubator = part.incubateObject(later, {}, Incubation.mode);
        if (incubator.status === Component.Loading)
            incubator.onStatusChanged = made;
        else
            made(incubator.status);
    }

    function made(status: int) {
        if (status === Component.Loading || !incubator)
            return;
        Decoding.partsMaking -= 1;
        item = incubator.object;
        incubator = null;
    }

    anchors.fill: parent
    // Above the screen, as the pop-ups are.
    z: 100
    visible: pictures.ready
    onWhenChanged: make()
    Component.onCompleted: make()
    // A part still being made when its screen goes is dropped with the screen's context.
    Component.onDestruction: {
        if (incubator) {
            incubator.onStatusChanged = () => {};
            incubator = null;
            Decoding.partsMaking -= 1;
        }
    }
}
