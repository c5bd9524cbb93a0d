// The coins on a room's table, drawn by one item from the pool of the room's CoinLayer, so that hundreds can
// fly at once.
import QtQuick
import Parlour.CardRooms

Item {
    id: coinTable

    // The room's CoinLayer, and where its places are: the player's plate, the bet areas (whose coins
    // land inside the given margins), and, where the room has them, the seats, the crowd marker and the
    // collection point.
    required property QtObject coins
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

    CoinSprites {
        anchors.fill: parent
        coins: coinTable.coins
        places: coinTable
        restingSize: coinTable.restingSize
    }
}
