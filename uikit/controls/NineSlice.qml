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
    // The share of the file's pixels that the screen shows of the borders, in eighths: a canvas unit is two
    // of the file's pixels and Decoding.density of the screen's, and the borders are never drawn larger than
    // the file, save a pill's, which may be drawn up to twice that.
    readonly property real decodedScale: Math.min(1, Math.ceil(Decoding.density / (pill ? 1 : 2) * 8) / 8)
    // The picture comes sized in the pixels that it is decoded at, two to the unit at the file's own, as its
    // borders are cut in them.
    readonly property real pixels: 2 * decodedScale
    readonly property real drawnHeight: Math.max(2, image.implicitHeight / pixels - 2 * margin)
    readonly property int cut: pill ? drawnHeight / 2 - 1 : corner
    readonly property real zoom: Math.max(0.01, Math.min(pill ? height / drawnHeight : Math.min(1, height / (2 * cut + 2)), width / (2 * cut + 2)))

    BorderImage {
        id: image

        x: -surface.margin * surface.zoom
        y: -surface.margin * surface.zoom
        width: (surface.width / surface.zoom + 2 * surface.margin) * surface.pixels
        height: (surface.height / surface.zoom + 2 * surface.margin) * surface.pixels
        scale: surface.zoom / surface.pixels
        transformOrigin: Item.TopLeft
        source: Theme.pictureFile(surface.name, surface.decodedScale)
        asynchronous: Decoding.offThread || Decoding.making
        border.left: Math.round((surface.margin + surface.cut) * surface.pixels)
        border.right: Math.round((surface.margin + surface.cut) * surface.pixels)
        border.top: Math.round((surface.margin + surface.cut) * surface.pixels)
        border.bottom: Math.round((surface.margin + surface.cut) * surface.pixels)
    }
}
