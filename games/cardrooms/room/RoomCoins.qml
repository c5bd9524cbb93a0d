// The coins on a room's table. Its items come from a pool and are reused as coins come and go, and every
// coin of a value shares one picture, so hundreds can fly at once.
import QtQuick
import Parlour.Kit

Item {
    id: coinTable

    // The room's CoinLayer.
    required property var coins
    // function(kind, index, x, y) giving a point of this item: the room says where its places are.
    required property var placeOf
    // A resting coin is as wide as a chip on the table.
    property real restingSize: 62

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
            readonly property real size: coinTable.restingSize / coinTable.coins.restingScale * (fromScale + (toScale - fromScale) * settling)

            visible: live
            x: start.x + (end.x - start.x) * progress - size / 2
            y: start.y + (end.y - start.y) * progress - size / 2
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
