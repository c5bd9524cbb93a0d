// A stretchable surface that fills this item; its shadow or glow falls outside.
import QtQuick
import Parlour.Kit

Item {
    id: surface

    property string name
    // How much of each corner keeps its shape.
    property int corner: 28
    // The room that the picture leaves around the surface.
    property int margin: 32
    // Scales the picture to the item's height and stretches only its width, so round ends stay round.
    property bool pill: false
    readonly property real drawnHeight: Math.max(2, image.implicitHeight - 2 * margin)
    readonly property int cut: pill ? drawnHeight / 2 - 1 : corner
    readonly property real zoom: Math.max(0.01, Math.min(pill ? height / drawnHeight : Math.min(1, height / (2 * cut + 2)), width / (2 * cut + 2)))

    BorderImage {
        id: image

        x: -surface.margin * scale
        y: -surface.margin * scale
        width: surface.width / scale + 2 * surface.margin
        height: surface.height / scale + 2 * surface.margin
        scale: surface.zoom
        transformOrigin: Item.TopLeft
        source: Theme.pictureFile(surface.name)
        asynchronous: Decoding.offThread
        border.left: surface.margin + surface.cut
        border.right: surface.margin + surface.cut
        border.top: surface.margin + surface.cut
        border.bottom: surface.margin + surface.cut
    }
}
