// A heading in gold; it shrinks to fit the width it is given.
import QtQuick
import Parlour.Kit

GradientText {
    property int size: Theme.titleSize
    property int weight: size >= Theme.totalSize ? Font.Black : Font.ExtraBold

    colors: Theme.goldGradient
    font.family: Theme.fontFamily(size, weight)
    font.pixelSize: size
    font.weight: weight
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
