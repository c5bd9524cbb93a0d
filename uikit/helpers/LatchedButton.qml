// A button that can be held in its pressed look, as for an auto mode; touching it then flashes the normal one.
import QtQuick
import Parlour.Kit

Button {
    property bool latched: false

    down: latched !== pressed
    Accessible.checkable: true
    Accessible.checked: latched
}
