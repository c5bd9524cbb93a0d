// The six seats of a room's simulated players: three down each side of the table.
pragma ComponentBehavior: Bound
import QtQuick

Item {
    id: seats

    // The room's Seats.
    required property var seats

    anchors.fill: parent

    // The middle of seat i's picture, in the coordinates of `item`.
    function pointOf(index: int, item: Item): point {
        const seat = column.itemAt(index);
        return seat ? seat.mapToItem(item, 42, 42) : Qt.point(0, 0);
    }

    Repeater {
        id: column

        model: seats.seats.rows

        delegate: RoomSeat {
            required property int index

            objectName: "seat" + index
            x: index < 3 ? 0 : seats.width - width
            y: 150 + (index % 3) * 138
        }
    }
}
