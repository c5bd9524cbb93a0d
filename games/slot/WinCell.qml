// One cell of the window, where its win shows; the show is made the first time the cell wins.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Slot

Item {
    id: cell

    // A `WinSymbolBehavior::Kind`: 0 none, 1 blink, 2 scale, 3 jump, 4 sequence.
    property int kind: 0
    property int count: 1
    property int run: 0
    property int order: 0
    property bool particles: false
    property string sprite

    z: order

    Later {
        z: 0
        when: cell.kind !== 0 || cell.particles

        WinShow {
            anchors.fill: parent
            kind: cell.kind
            count: cell.count
            run: cell.run
            particles: cell.particles
            sprite: cell.sprite
        }
    }
}
