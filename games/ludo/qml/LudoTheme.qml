// The colours and sizes of the Ludo board, beside the app's own Theme.
pragma Singleton
import QtQuick

QtObject {
    // The four colours in the board's order; place p shows colour (p + shift) % 4.
    readonly property var colourNames: ["green", "blue", "yellow", "red"]
    readonly property list<color> colours: ["#22C46E", "#2F7BEA", "#FFCB2E", "#EE3553"]
    readonly property list<color> inks: ["#03240F", "#FFFFFF", "#2A1600", "#FFFFFF"]

    // The board: 15 cells of 44 units inside a frame of 15.
    readonly property int cell: 44
    readonly property int frame: 15
    readonly property int boardSize: 690
    readonly property int boardMargin: 40
    readonly property int token: 44
    readonly property int placeWidth: 272
    readonly property int placeHeight: 176
    readonly property int die: 60
    readonly property int numberEntry: 40

    function colourName(place: int, shift: int): string {
        return colourNames[(place + shift) % 4];
    }
    function colour(place: int, shift: int): color {
        return colours[(place + shift) % 4];
    }
}
