// A turning ring that says "wait"; it turns only while it is visible.
import QtQuick
import Parlour.Kit

Picture {
    id: spinner

    property real size: 64
    property bool dark: false

    width: size
    height: size
    name: dark ? "kit/spinner-dark" : "kit/spinner"
    Accessible.role: Accessible.Animation
    Accessible.name: "Please wait"

    NumberAnimation on rotation  {
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
        running: spinner.visible
    }
}
