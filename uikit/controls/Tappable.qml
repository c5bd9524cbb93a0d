// The base of everything that is tapped: it has no look, but clicks and is announced as a button.
import QtQuick
import QtQuick.Templates as T
import Parlour.Core
import Parlour.Kit

T.AbstractButton {
    id: control

    // For a tap that plays a sound of its own.
    property bool silent: false

    implicitWidth: Theme.target
    implicitHeight: Theme.target
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    onClicked: {
        if (!control.silent)
            AudioManager.ButtonClick();
    }
}
