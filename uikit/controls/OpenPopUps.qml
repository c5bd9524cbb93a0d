// The kit's pop-ups that are open, the newest last: the window's toast keeps clear of their frames.
pragma Singleton
import QtQuick

QtObject {
    // Each is a PopUp; a new list is made at each change, so that bindings on it follow.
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
