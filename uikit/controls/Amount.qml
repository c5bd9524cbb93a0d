// A sum of money, in gold; it shrinks rather than lose a digit.
import QtQuick
import Parlour.Kit

Label {
    size: Theme.tileSize
    weight: Font.ExtraBold
    color: Theme.gold
    shrinks: true
}
