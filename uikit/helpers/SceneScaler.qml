// Shrinks its content on a screen that is narrower than the one it was laid out for.
import QtQuick

Item {
    property real baseRatio: 16 / 9
    property real additionalScale: 1

    scale: Math.min(1, Window.width / Math.max(1, Window.height) / baseRatio) * additionalScale
}
