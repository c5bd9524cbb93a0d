// A ring of lamps round a centre, with the lamp that the room lights glowing. The ring's picture holds
// the lamps themselves: lamp i sits at 360 / count * i degrees clockwise from the top.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit

Item {
    id: ring

    required property string picture
    required property int count
    // The lit lamp, or -1.
    property int lit: -1
    // The distance of the lamps' middles from the ring's, at the picture's own size; an oval ring has a
    // taller radius too.
    property real radius: 164
    property real radiusY: radius
    property string glow

    width: 440
    height: 440
    Accessible.role: Accessible.Graphic
    Accessible.name: "Ring of lights"

    // The lamp i, for the coins that gather there.
    function lamp(index: int): Item {
        return lamps.itemAt(index);
    }

    Picture {
        width: ring.width
        height: ring.height
        name: ring.picture
        atDrawnSize: true
    }

    Repeater {
        id: lamps

        model: ring.count

        delegate: Item {
            required property int index
            readonly property real angle: 2 * Math.PI * index / ring.count

            x: ring.width / 2 + ring.radius * Math.sin(angle) - width / 2
            y: ring.height / 2 - ring.radiusY * Math.cos(angle) - height / 2
            width: 48
            height: 48

            Picture {
                objectName: parent.index === ring.lit ? "litLamp" : ""
                anchors.centerIn: parent
                width: 120
                height: 120
                visible: parent.index === ring.lit
                name: ring.glow
            }
        }
    }
}
