// Scales its content from 1 on a screen of `baseRatio` to `lerpScale` on one of `lerpRatio`.
import QtQuick

Item {
    property real baseRatio: 16 / 9
    property real lerpRatio: 21 / 9
    property real lerpScale: 1
    // How far the screen's shape is from the one ratio to the other, from 0 to 1.
    readonly property real share: Math.max(0, Math.min(1, (Window.width / Math.max(1, Window.height) - baseRatio) / (lerpRatio - baseRatio)))

    scale: 1 + (lerpScale - 1) * share
}
