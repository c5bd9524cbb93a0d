// The faint ornament that lies over a header or a bet area, up to 1288 by 392 units.
import QtQuick
import Parlour.Kit

Item {
    opacity: 0.045
    clip: true

    Picture {
        anchors.centerIn: parent
        name: "kit/lattice"
    }
}
