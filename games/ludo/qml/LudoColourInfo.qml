// The info panel of one colour: who plays it, where its tokens come in and the road that takes them home.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Ludo

PopUp {
    id: info

    required property LudoNumberUiManagerOffline ui
    // In the board's order: 0 green, 1 blue, 2 yellow, 3 red.
    required property int colour
    readonly property string colourName: LudoTheme.colourNames[colour]
    readonly property string named: colourName.charAt(0).toUpperCase() + colourName.slice(1)

    objectName: colourName + "Info"
    shown: ui.infoColour === colour
    title: shown ? ui.infoTitle : named
    panelWidth: 640
    onCloseRequested: ui[named + "CloseBtn"]()

    Row {
        spacing: Theme.gap

        Item {
            width: 96
            height: 110

            Picture {
                anchors.centerIn: parent
                width: 96
                height: 96
                name: "Ludo/seat-" + info.colourName
            }
            Picture {
                anchors.centerIn: parent
                width: 56
                height: 65
                name: "Ludo/token-" + info.colourName
            }
        }

        Column {
            width: 640 - 2 * Theme.popUpPadding - 96 - Theme.gap
            spacing: Theme.tightGap

            Repeater {
                model: info.shown ? info.ui.infoLines : []

                delegate: Label {
                    required property string modelData
                    required property int index

                    objectName: info.objectName + "Line" + index
                    width: parent.width
                    wrapMode: Text.WordWrap
                    weight: index === 0 ? Font.Bold : Font.Normal
                    color: index === 0 ? Theme.text : Theme.muted
                    text: modelData
                }
            }
        }
    }
}
