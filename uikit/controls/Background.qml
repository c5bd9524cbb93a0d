// The night sky, or another backdrop, cropped to cover its parent.
import QtQuick
import Parlour.Kit

Picture {
    anchors.fill: parent
    name: parent && parent.height > parent.width ? "kit/night-portrait" : "kit/night"
    fillMode: Image.PreserveAspectCrop
}
