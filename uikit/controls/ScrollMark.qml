// The thin mark that shows where a long list stands: `T.ScrollIndicator.vertical: ScrollMark {}`.
import QtQuick
import QtQuick.Templates as T
import Parlour.Kit

T.ScrollIndicator {
    id: mark

    implicitWidth: 5
    minimumSize: 0.1
    visible: size < 1

    contentItem: Rectangle {
        radius: width / 2
        color: Theme.fieldLine
        opacity: mark.active ? 1 : 0.5
    }
}
