// A glossy button with a text, a glyph or both.
import QtQuick
import Parlour.Kit

Tappable {
    id: control

    // "gold" for the main action of a screen, "green", "red" or "indigo".
    property string kind: "gold"
    property string glyph
    // A second, larger line, such as the amount of a bet.
    property string detail
    property int size: detail || height < Theme.primaryTarget ? Theme.tabSize : Theme.buttonSize
    // Shows a spinner and takes no taps.
    property bool busy: false
    readonly property string shownKind: enabled ? kind : "grey"
    readonly property real glyphRoom: glyph ? symbol.width + (text ? Theme.tightGap : 0) : 0

    implicitWidth: Math.max(text ? 168 : Theme.primaryTarget, Math.ceil(metrics.advanceWidth) + glyphRoom + 56)
    implicitHeight: Theme.primaryTarget
    focusPolicy: busy ? Qt.NoFocus : Qt.TabFocus
    Accessible.name: text || glyph
    Keys.onPressed: event => event.accepted = control.busy && event.key === Qt.Key_Space

    TextMetrics {
        id: metrics

        font: label.font
        text: control.text
    }

    MouseArea {
        anchors.fill: parent
        enabled: control.busy
    }

    background: Item {
        NineSlice {
            anchors.fill: parent
            name: "kit/button-" + control.shownKind
            visible: !control.down
        }

        // The pressed face comes with the resting one, behind the loading pop-up or as the part is made, and
        // is drawn at no opacity until the press, so that its texture is ready for the first press rather
        // than read in the frame of it. A button that is off has its own kind's ready for when it is on.
        NineSlice {
            anchors.fill: parent
            name: "kit/button-" + control.kind + "-down"
            opacity: control.down ? 1 : 0
        }

        // So too its own kind's resting face, for the frame that turns it on; once on, the face above shows
        // that same picture, and this one is hidden.
        NineSlice {
            anchors.fill: parent
            name: "kit/button-" + control.kind
            opacity: 0
            visible: !control.enabled
        }

        FocusRing {
            radius: Theme.buttonRadius + 4
            visible: control.visualFocus
        }
    }

    Item {
        anchors.fill: parent

        Row {
            id: face

            anchors.centerIn: parent
            anchors.verticalCenterOffset: control.down ? 1 : -3
            spacing: control.text ? Theme.tightGap : 0
            visible: !control.busy

            Glyph {
                id: symbol

                anchors.verticalCenter: parent.verticalCenter
                visible: control.glyph !== ""
                name: control.glyph
                ink: Theme.glyphInkOn(control.shownKind)
                size: control.size + 12
            }

            Column {
                id: lines

                readonly property real room: control.width - control.glyphRoom - 24

                anchors.verticalCenter: parent.verticalCenter
                spacing: -5

                Label {
                    id: label

                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(Math.ceil(metrics.advanceWidth) + 2, lines.room)
                    horizontalAlignment: Text.AlignHCenter
                    text: control.text
                    size: control.size
                    weight: Font.ExtraBold
                    color: Theme.inkOn(control.shownKind)
                    shrinks: true
                    Accessible.ignored: true
                }

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: lines.room
                    horizontalAlignment: Text.AlignHCenter
                    visible: control.detail !== ""
                    text: control.detail
                    size: Theme.titleSize
                    weight: Font.Black
                    color: label.color
                    shrinks: true
                }
            }
        }

        Spinner {
            anchors.centerIn: face
            size: 48
            dark: symbol.ink === "dark"
            visible: control.busy
        }
    }
}
