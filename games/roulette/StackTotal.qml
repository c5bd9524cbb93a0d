// The stake on one space, floating over its chips.
import QtQuick
import Parlour.Kit
import Parlour.Roulette

Rectangle {
    id: total

    required property CameraController camera
    required property var place
    property bool won: false
    readonly property point at: camera.projectOn(camera.felt, place.x, place.y, place.height + 14)

    objectName: "stake_" + place.code
    x: at.x - width / 2
    y: at.y - height - 10
    width: Math.max(44, amount.implicitWidth + 16)
    visible: place.labelled || won
    height: 30
    radius: height / 2
    color: won ? Theme.success : Theme.well
    border.color: won ? Theme.win : Theme.line
    border.width: Theme.border

    Label {
        id: amount

        anchors.centerIn: parent
        text: total.place.total
        size: Theme.captionSize
        weight: Font.ExtraBold
        color: total.won ? Theme.win : Theme.gold
    }
}
