// A line symbol from art/lib/glyphs.mjs.
import QtQuick
import Parlour.Kit

Image {
    property string name
    // "white", "muted", "gold" or "dark"
    property string ink: "white"
    property real size: 44

    width: size
    height: size
    source: name ? Theme.picture("kit/glyph-" + name + "-" + ink) : ""
    asynchronous: Decoding.offThread || Decoding.making
}
