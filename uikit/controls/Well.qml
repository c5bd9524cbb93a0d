// A dark, sunken surface.
import QtQuick
import Parlour.Kit

Rectangle {
    radius: Theme.wellRadius
    color: Theme.well
    border.color: Theme.line
    border.width: Theme.border
}
