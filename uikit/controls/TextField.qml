// One line of input; Enter moves on to `next` if there is one, and emits `accepted` either way.
import QtQuick
import QtQuick.Templates as T
import Parlour.Core
import Parlour.Kit

T.TextField {
    id: field

    property string glyph
    // Hides the text and offers a button that reveals it.
    property bool password: false
    // Asks for the number pad and takes only digits; `decimal` allows a point as well.
    property bool numeric: false
    property bool decimal: false
    property bool invalid: false
    property Item next
    property int size: Theme.tabSize

    implicitWidth: 420
    implicitHeight: Theme.target
    leftPadding: glyph ? 72 : Theme.edgeGap
    rightPadding: password ? Theme.target : Theme.edgeGap
    verticalAlignment: TextInput.AlignVCenter
    opacity: enabled ? 1 : Theme.disabledOpacity
    color: readOnly ? Theme.muted : Theme.text
    selectionColor: Theme.gold
    selectedTextColor: Theme.inkOnGold
    font.family: Theme.fontFamily(size, Font.DemiBold)
    font.pixelSize: size
    font.weight: Font.DemiBold
    echoMode: password && !reveal.checked ? TextInput.Password : TextInput.Normal
    passwordCharacter: "•"
    validator: numeric || decimal ? digits : null
    inputMethodHints: {
        if (decimal)
            return Qt.ImhFormattedNumbersOnly;
        if (numeric)
            return Qt.ImhDigitsOnly;
        return Qt.ImhNoPredictiveText | (password ? Qt.ImhSensitiveData | Qt.ImhNoAutoUppercase : 0);
    }
    EnterKey.type: next ? Qt.EnterKeyNext : Qt.EnterKeyDone
    Accessible.role: Accessible.EditableText
    Accessible.name: placeholderText
    onPressed: AudioManager.ClickInputField()
    onAccepted: {
        if (next)
            next.forceActiveFocus(Qt.TabFocusReason);
        else
            focus = false;
    }
    onVisibleChanged: {
        reveal.checked = false;
        if (!visible)
            focus = false;
    }

    RegularExpressionValidator {
        id: digits

        regularExpression: field.decimal ? /[0-9]*\.?[0-9]*/ : /[0-9]*/
    }

    Glyph {
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        name: field.glyph
        ink: field.activeFocus ? "gold" : "muted"
        size: 38
    }

    Label {
        anchors.fill: parent
        leftPadding: field.leftPadding
        rightPadding: field.rightPadding
        horizontalAlignment: field.horizontalAlignment
        visible: field.length === 0 && field.preeditText === ""
        text: field.placeholderText
        size: field.size
        weight: Font.Medium
        color: Theme.faint
        Accessible.ignored: true
    }

    Tappable {
        id: reveal

        objectName: field.objectName + "Reveal"
        anchors.right: parent.right
        height: parent.height
        visible: field.password
        checkable: true
        focusPolicy: Qt.NoFocus
        text: checked ? "Hide password" : "Show password"

        Glyph {
            anchors.centerIn: parent
            name: reveal.checked ? "eye-off" : "eye"
            ink: reveal.down ? "gold" : "muted"
            size: 38
        }
    }

    background: FieldFrame {
        active: field.activeFocus
        invalid: field.invalid
        readOnly: field.readOnly
    }
}
