// A picture of a pack, named "pack/name", at its natural size unless given another.
import QtQuick
import Parlour.Kit

Image {
    property string name

    source: Theme.picture(name)
    fillMode: Image.PreserveAspectFit
    // A scene's pictures decode off the main thread while the loading pop-up covers it.
    asynchronous: Decoding.offThread
}
