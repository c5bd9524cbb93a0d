// The notice that the network is gone. It leaves by itself when the network returns.
import QtQuick
import Parlour.Kit

PopUp {
    objectName: "offline"
    shown: SceneLoader.InternetPenal
    closable: false
    panelWidth: 680

    Column {
        width: parent.width
        spacing: Theme.gap

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "kit/offline"
        }

        Title {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "You are offline"
        }

        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.muted
            text: "Check your Wi-Fi or mobile data. This notice closes as soon as you are back."
        }
    }
}
