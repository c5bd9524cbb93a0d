// The kit's pop-ups and windows (the message box, the loading cover) that are open, the newest last: the
// window's toast keeps clear of their frames.
pragma Singleton
import QtQuick

QtObject {
    // Each is a PopUp or a window's frame, with a `panel` and a `toastRoom`; a new list is made at each change,
    // so that bindings on it follow.
    property var open: []
    readonly property Item front: open.length > 0 ? open[open.length - 1] : null

    function opened(popUp: Item) {
        open = open.filter(other => other !== popUp).concat([popUp]);
    }

    function closed(popUp: Item) {
        if (open.indexOf(popUp) >= 0)
            open = open.filter(other => other !== popUp);
    }
}
