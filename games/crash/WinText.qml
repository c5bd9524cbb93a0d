// "+150" in green, rising from a panel that was cashed out and fading as it goes; it removes itself.
import QtQuick
import Parlour.Kit

Label {
    id: win

    objectName: "winText"
    y: 90
    size: Theme.titleSize
    weight: Font.Black
    color: Theme.win
    style: Text.Outline
    styleColor: Theme.inkOnGreen

    ParallelAnimation {
        running: true
        onFinished: win.destroy()

        NumberAnimation {
            target: win
            property: "y"
            from: 90
            to: -250
            duration: 1000
        }

        NumberAnimation {
            target: win
            property: "opacity"
            from: 1
            to: 0
            duration: 1000
        }
    }
}
