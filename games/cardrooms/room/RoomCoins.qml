// The coins on a room's table. Its items come from a pool and are reused as coins come and go, and every
// coin of a value shares one picture, so hundreds can fly at once.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit

Item {
    id: coinTable

    // The room's CoinLayer, and where its places are: the player's plate, the bet areas (whose coins
    // land inside the given margins), and, where the room has them, the seats, the crowd marker and the
    // collection point.
    required property var coins
    required property Item ownPlace
    required property Repeater areas
    property RoomSeats seats
    property Item crowdPlace
    property Item collectPlace
    property real areaSide: 24
    property real areaTop: 64
    property real areaBottom: 84
    // A resting coin is as wide as a chip on the table.
    property real restingSize: 62

    function centreOf(item: Item): point {
        return item.mapToItem(coinTable, item.width / 2, item.height / 2);
    }

    // A point of this item for a place, as the CoinLayer names it.
    function placeOf(kind: int, index: int, x: real, y: real): point {
        if (kind === 1 && seats)
            return seats.pointOf(index, coinTable);
        if (kind === 2 && crowdPlace)
            return centreOf(crowdPlace);
        if (kind === 3) {
            const area = areas.itemAt(index);
            if (area)
                return area.mapToItem(coinTable, areaSide + x * (area.width - 2 * areaSide), areaTop + y * (area.height - areaTop - areaBottom));
        }
        if (kind === 4 && collectPlace)
            return centreOf(collectPlace);
        return ownPlace.mapToItem(coinTable, 44, ownPlace.height / 2);
    }

    Repeater {
        model: coinTable.coins.rows

        delegate: Item {
            id: coin

            required property bool live
            required property int value
            required property int fromKind
            required property int fromIndex
            required property real fromX
            required property real fromY
            required property real fromScale
            required property int toKind
            required property int toIndex
            required property real toX
            required property real toY
            required property real toScale
            required property int flight
            required property int settle
            required property int serial
            property real progress: 1
            property real settling: 1
            readonly property point start: coinTable.placeOf(fromKind, fromIndex, fromX, fromY)
            readonly property point end: coinTable.placeOf(toKind, toIndex, toX, toY)
            // The bindings that follow every frame of a flight read plain numbers, which are much cheaper
            // than the members of a point.
            readonly property real startX: start.x
            readonly property real startY: start.y
            readonly property real endX: end.x
            readonly property real endY: end.y
            readonly property real size: coinTable.restingSize / coinTable.coins.restingScale * (fromScale + (toScale - fromScale) * settling)

            visible: live
            x: startX + (endX - startX) * progress - size / 2
            y: startY + (endY - startY) * progress - size / 2
            width: size
            height: size
            onSerialChanged: throwing.restart()
            Component.onCompleted: throwing.restart()

            Picture {
                anchors.fill: parent
                anchors.margins: -parent.width * 14 / 76
                name: coin.live && coin.value > 0 ? "cards/chip-" + coin.value : ""
            }

            SequentialAnimation {
                id: throwing

                PropertyAction {
                    target: coin
                    property: "settling"
                    value: coin.settle > 0 ? 0 : 1
                }

                NumberAnimation {
                    target: coin
                    property: "progress"
                    from: 0
                    to: 1
                    duration: coin.flight
                    easing.type: Easing.OutCubic
                }

                NumberAnimation {
                    target: coin
                    property: "settling"
                    to: 1
                    duration: coin.settle
                }
            }
        }
    }
}
