// The rules of the three modes, from the dashboard and from the board.
import QtQuick
import Parlour.Kit

PopUp {
    title: "How to play"
    panelWidth: 760

    Label {
        width: 696
        wrapMode: Text.WordWrap
        text: "CLASSIC: a 6 brings a token out of the yard; bring all four home first.\nDICE: every cell walked is a point; after five minutes the highest score wins.\nNUMBER: each player gets the same 24 numbers; after the last one the highest score wins.\nStars are safe, and so is a cell where two tokens of one colour stand. A capture scores 5, and the captured token's owner loses the cells it had walked."
    }
}
