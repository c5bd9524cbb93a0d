// The rupee coin that stands before an amount.
import QtQuick
import Parlour.Kit

Item {
    property real size: 46

    width: size
    height: size

    Picture {
        anchors.fill: parent
        anchors.margins: -parent.width * 0.15
        name: parent.width > 60 ? "kit/coin-large" : "kit/coin"
    }
}
