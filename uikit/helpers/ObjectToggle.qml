// Shows and hides an item.
import QtQuick
import Parlour.Kit

DelayedAction {
    required property Item target

    function setActive(active: bool) {
        target.visible = active;
    }

    function toggle() {
        setActive(!target.visible);
    }

    function setActiveAfter(seconds: real, active: bool) {
        run(seconds, () => setActive(active));
    }
}
