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
    readonly property int tileCount: reel.tiles.length
    // Only tiles within 60 degrees of the front are in sight, a third of the cylinder, so that many places are
    // drawn: the smallest share of the tiles that holds a third of them, each place drawing every such tile.
    readonly property int places: {
        for (let share = Math.ceil(tileCount / 3); share < tileCount; ++share) {
            if (tileCount % share === 0)
                return share;
        }
        return tileCount;
    }
    // The turn in tiles, from tile 0's place on the cylinder.
    readonly property real turn: (reel.tileAngle(0) + reel.angle) / step
    // Fast tiles smear along the turn.
    readonly property real smear: Math.min(0.45, reel.speed / 40)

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

        // Place p draws the tile p + k places on that is nearest the front, so that its picture changes only
        // while it is out of sight at the back.
        Repeater {
            model: view.places

            Picture {
                id: tile

                required property int index
                // In tiles from the front, from half the places below it to half above.
                readonly property real offset: ((index + view.turn + view.places / 2) % view.places + view.places) % view.places - view.places / 2
                readonly property int tileIndex: (Math.round(offset - view.turn) % view.tileCount + view.tileCount) % view.tileCount
                readonly property real turned: offset * view.step
                readonly property real cosine: Math.cos(turned * Math.PI / 180)
                readonly property int row: Math.round(1 - offset)
                readonly property bool hiddenByWin: !view.reel.turning && row >= 0 && row < 3 && view.board.hidden[row * view.columns + view.column] === true

                objectName: "SlotSymbol: " + (tileIndex < 10 ? "0" : "") + tileIndex
                width: view.width * 0.9
                height: view.tileHeight * 0.98
                x: (view.width - width) / 2
                y: view.height / 2 - view.radius * Math.sin(turned * Math.PI / 180) - height / 2
                visible: Math.abs(turned) < 60 && !hiddenByWin
                name: view.sprites[view.reel.tiles[tileIndex]] ?? ""
                opacity: (0.35 + 0.65 * Math.pow(Math.max(0, cosine), 6)) * (1 - view.smear * 0.9)
                transform: Scale {
                    origin.y: tile.height / 2
                    yScale: Math.max(0, tile.cosine) * (1 + view.smear)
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
