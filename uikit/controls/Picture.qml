// A picture of a pack, named "pack/name", at its natural size unless given another.
import QtQuick
import Parlour.Kit

Image {
    property string name
    // Decodes the picture at the pixels that the screen shows of it, rather than at its file's, for one that
    // is drawn smaller than its natural size. Set it only where the item's size does not animate.
    property bool atDrawnSize: false

    source: Theme.picture(name)
    sourceSize: atDrawnSize && width > 0 && height > 0 ? Qt.size(Math.ceil(width * Decoding.density), Math.ceil(height * Decoding.density)) : undefined
    fillMode: Image.PreserveAspectFit
    // A scene's pictures decode off the main thread while the loading pop-up covers it.
    asynchronous: Decoding.offThread || Decoding.making
}
