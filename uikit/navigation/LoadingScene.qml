// The start-up screen: the emblem, the name and one bar.
import QtQuick
import Parlour.Kit

Scene {
    id: scene

    objectName: "loadingScene"

    LoadingManager {
        id: loader
    }

    AddressableUpdater {
    }

    Picture {
        anchors.centerIn: emblem
        width: 820
        height: width
        name: "kit/rays"
        opacity: 0.4
    }

    Picture {
        id: emblem

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -120
        width: 300
        height: width
        name: "kit/emblem"
    }

    Title {
        id: name

        anchors.top: emblem.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        text: loader.appName
        size: Theme.bannerSize
    }

    ProgressBar {
        id: bar

        objectName: "startUpBar"
        anchors.top: name.bottom
        anchors.topMargin: Theme.popUpPadding
        anchors.horizontalCenter: parent.horizontalCenter
        width: 620
        height: 24
        value: loader.panel ? loader.progressBar : loader.slider
    }

    Label {
        objectName: "progressText"
        anchors.top: bar.bottom
        anchors.topMargin: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        visible: loader.panel
        text: loader.progressText
        size: Theme.tabSize
        color: Theme.muted
    }
}
