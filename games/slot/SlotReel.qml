// One reel: its tiles on a cylinder, drawn from the reel's turn with a y-scale and a shade by angle.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Slot

Item {
    id: view

    required property SlotGroupBehavior reel
    required property var sprites
    required property WinBoard board
    required property int column
    required property int columns
    readonly property real tileHeight: height / 3
    readonly property real step: reel.anglePerTileDeg()
    readonly property real radius: (tileHeight / 2) / Math.tan(step * Math.PI / 360)

    clip: true

    Picture {
        anchors.fill: parent
        name: "Slot/reel"
        fillMode: Image.Stretch
    }

    Item {
        id: tilesGroup

        objectName: "Reel(" + view.column + ")"
        anchors.fill: parent

        Repeater {
            model: view.reel.tiles.length

            Picture {
                id: tile

                required property int index
                // A tile's own place on the reel never changes, so it is asked once, not on every frame.
                readonly property real home: view.reel.tileAngle(index)
                readonly property real turned: {
                    const angle = (home + view.reel.angle) % 360;
                    return angle >= 180 ? angle - 360 : angle < -180 ? angle + 360 : angle;
                }
                readonly property real cosine: Math.cos(turned * Math.PI / 180)
                readonly property int row: Math.round(1 - turned / view.step)
                readonly property bool hiddenByWin: !view.reel.turning && row >= 0 && row < 3 && view.board.hidden[row * view.columns + view.column] === true

                objectName: "SlotSymbol: " + (index < 10 ? "0" : "") + index
                width: view.width * 0.9
                height: view.tileHeight * 0.98
                x: (view.width - width) / 2
                y: view.height / 2 - view.radius * Math.sin(turned * Math.PI / 180) - height / 2
                visible: Math.abs(turned) < 60 && !hiddenByWin
                name: view.sprites[view.reel.tiles[index]] ?? ""
                // Fast tiles smear along the turn.
                readonly property real smear: Math.min(0.45, view.reel.speed / 40)

                opacity: (0.35 + 0.65 * Math.pow(Math.max(0, cosine), 6)) * (1 - smear * 0.9)
                transform: Scale {
                    origin.y: tile.height / 2
                    yScale: Math.max(0, tile.cosine) * (1 + tile.smear)
                }
            }
        }
    }

    Picture {
        anchors.fill: parent
        name: "Slot/reel-shade"
        fillMode: Image.Stretch
    }
}
