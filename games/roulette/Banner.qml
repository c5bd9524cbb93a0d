// "PLACE BET" and "STOP BET", shown for two seconds as a round opens and closes.
import QtQuick
import Parlour.Kit

Item {
    id: banner

    property alias text: words.text
    property bool shown: false

    width: Math.max(520, words.implicitWidth + 120)
    height: 104
    visible: opacity > 0
    opacity: shown ? 1 : 0
    scale: shown ? 1 : 0.8

    Behavior on opacity  {
        NumberAnimation {
            duration: Theme.smooth
        }
    }
    Behavior on scale  {
        NumberAnimation {
            duration: Theme.smooth
            easing.type: Easing.OutBack
        }
    }

    NineSlice {
        anchors.fill: parent
        name: "kit/rack"
        pill: true
    }

    Title {
        id: words

        anchors.centerIn: parent
        size: Theme.bannerSize * 0.7
    }
}
