// The small, muted label that names a value.
import QtQuick
import Parlour.Kit

Label {
    size: Theme.captionSize
    color: Theme.muted
}
