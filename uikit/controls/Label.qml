// Text in the typeface of the app, always drawn literally and never as markup.
import QtQuick
import Parlour.Kit

Text {
    property int size: Theme.bodySize
    property int weight: size >= Theme.tileSize ? Font.ExtraBold : Font.DemiBold
    // Makes a text that is too wide smaller before cutting it; for amounts.
    property bool shrinks: false

    color: Theme.text
    textFormat: Text.PlainText
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    fontSizeMode: shrinks ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: size * 0.6
    font.family: Theme.fontFamily(size, weight)
    font.pixelSize: size
    font.weight: weight
    font.hintingPreference: Font.PreferNoHinting
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
