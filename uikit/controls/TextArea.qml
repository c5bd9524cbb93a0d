// Several lines of input, which scroll when they outgrow the box.
import QtQuick
import QtQuick.Templates as T
import Parlour.Core
import Parlour.Kit

FieldFrame {
    id: frame

    property alias text: editor.text
    property alias placeholderText: editor.placeholderText

    // The player, not a binding, changed the text.
    signal textEdited

    implicitWidth: 420
    implicitHeight: 168
    active: editor.activeFocus
    opacity: enabled ? 1 : Theme.disabledOpacity

    Flickable {
        anchors.fill: parent
        anchors.margins: Theme.selectedBorder
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        T.TextArea.flickable: T.TextArea {
            id: editor

            implicitHeight: contentHeight + topPadding + bottomPadding
            padding: Theme.wellRadius
            readOnly: frame.readOnly
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            color: Theme.text
            selectionColor: Theme.gold
            selectedTextColor: Theme.inkOnGold
            font: hint.font
            Accessible.role: Accessible.EditableText
            Accessible.name: placeholderText
            Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            onPressed: AudioManager.ClickInputField()
            onTextChanged: {
                if (activeFocus)
                    frame.textEdited();
            }
            onVisibleChanged: focus = false

            Label {
                id: hint

                width: editor.width
                padding: editor.padding
                visible: editor.length === 0 && editor.preeditText === ""
                text: editor.placeholderText
                size: Theme.tabSize
                weight: Font.Medium
                color: Theme.faint
                Accessible.ignored: true
            }
        }
    }
}
