// What a table server says beside the match: toasts, its pop-ups and alerts, and the state of the link.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Ludo

Item {
    id: notices

    required property GameManagerOffline manager
    readonly property LudoNumberUiManagerOffline ui: manager.LudoNumberUiManager

    anchors.fill: parent

    Toast {
        objectName: "ludoTopToast"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.edgeGap
        text: notices.ui.topToast
        shown: text !== ""
    }

    Toast {
        objectName: "ludoToast"
        anchors.centerIn: parent
        text: notices.ui.centreToast || (notices.ui.waitingShown ? "Waiting for other players..." : "")
        shown: text !== ""
    }

    Toast {
        objectName: "scoreTip"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 200
        text: notices.ui.scoreTip !== "" ? "Token score: " + notices.ui.scoreTip : ""
        shown: text !== ""
    }

    Plate {
        objectName: "reconnecting"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - Theme.edgeGap
        width: 300
        height: 72
        visible: notices.ui.reconnectionShown

        Row {
            anchors.centerIn: parent
            spacing: Theme.gap

            Spinner {
                anchors.verticalCenter: parent.verticalCenter
                size: 36
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: notices.ui.connectingText
            }
        }
    }

    PopUp {
        objectName: "noInternet"
        shown: notices.ui.noInternetShown
        title: "No connection"
        closable: false
        panelWidth: 560

        Column {
            spacing: Theme.gap

            Label {
                width: 496
                wrapMode: Text.WordWrap
                text: "The table cannot be reached. Check the network and try again."
            }
            Button {
                objectName: "retryConnection"
                width: 496
                glyph: "refresh"
                text: "Try again"
                onClicked: notices.manager.retryConnection()
            }
        }
    }

    PopUp {
        objectName: "tablePopUp"
        shown: notices.ui.popUpShown
        title: notices.ui.popUpTitle
        panelWidth: 600
        onCloseRequested: notices.ui.closePopUp()

        Column {
            spacing: Theme.gap

            Label {
                width: 536
                wrapMode: Text.WordWrap
                text: notices.ui.popUpMessage
            }
            Row {
                spacing: Theme.gap

                Repeater {
                    model: notices.ui.popUpButtons

                    delegate: Button {
                        required property var modelData
                        required property int index

                        objectName: "tablePopUpButton" + index
                        width: 160
                        kind: modelData.kind
                        text: modelData.text
                        onClicked: notices.ui.closePopUp()
                    }
                }
            }
        }
    }

    PopUp {
        objectName: "tableAlert"
        shown: notices.ui.alertText !== ""
        title: "Table"
        panelWidth: 560
        onCloseRequested: notices.ui.closeAlert()

        Label {
            width: 496
            wrapMode: Text.WordWrap
            text: notices.ui.alertText
        }
    }
}
