// The well behind an input, outlined in gold while it is being edited.
import QtQuick
import Parlour.Kit

Well {
    property bool active: false
    property bool invalid: false
    property bool readOnly: false

    border.color: invalid ? Theme.alert : readOnly ? Theme.line : active ? Theme.gold : Theme.fieldLine
    border.width: invalid || active && !readOnly ? Theme.selectedBorder : Theme.border
}
