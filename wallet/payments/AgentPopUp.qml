// The agents assigned to the player, and the proof of a payment to one of them.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Account
import Parlour.Kit
import Parlour.Wallet

PopUp {
    id: popUp

    required property ViaAgent manager
    readonly property ShowQRForAgent proof: manager.showQRForAgent

    objectName: "agentPopUp"
    title: "Pay an agent"
    panelWidth: 760
    panelHeight: 520
    shown: manager.shown
    onCloseRequested: manager.closeList()

    ScrollList {
        objectName: "agents"
        anchors.fill: parent
        model: popUp.manager.agnetlist
        loading: popUp.manager.loading
        emptyText: "No agent is assigned to you yet"
        spacing: Theme.tightGap

        delegate: Tappable {
            id: row

            required property int index
            required property string name

            objectName: "agent" + index
            width: ListView.view.width
            height: 84
            text: name
            onClicked: popUp.manager.choose(index)

            background: Rectangle {
                radius: Theme.rowRadius
                color: row.down ? Theme.track : Theme.row
                border.color: Theme.line
                border.width: Theme.border
            }

            Glyph {
                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                name: "user"
                ink: "gold"
            }
            Label {
                x: 76
                anchors.verticalCenter: parent.verticalCenter
                text: row.name
                size: Theme.tileSize
            }
            Glyph {
                anchors.right: parent.right
                anchors.rightMargin: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                name: "next"
                ink: "muted"
            }
        }
    }

    PopUp {
        objectName: "agentProof"
        parent: popUp
        title: popUp.proof.agentName
        panelWidth: 1000
        shown: popUp.proof.shown
        onCloseRequested: popUp.proof.close()

        Row {
            width: parent.width
            spacing: Theme.popUpPadding

            PayeeCode {
                objectName: "agentQr"
                image: popUp.proof.QRimage
                busy: popUp.proof.qrLoading
            }

            Column {
                width: parent.width - 300 - Theme.popUpPadding
                spacing: Theme.gap

                FieldLabel {
                    width: parent.width
                    title: "UTR of your transfer"

                    TextField {
                        objectName: "agentUtr"
                        width: parent.width
                        glyph: "doc"
                        maximumLength: 32
                        text: popUp.proof.UTRtMP_InputField
                        onTextEdited: popUp.proof.UTRtMP_InputField = text
                    }
                }

                UploadTile {
                    objectName: "agentScreenshot"
                    width: parent.width
                    height: 112
                    text: "Screenshot"
                    image: popUp.proof.UploadedImage
                    onClicked: popUp.proof.OnUpdateScreenShotButtonClick("Agent_ss")
                }

                Button {
                    objectName: "submitAgentProof"
                    width: parent.width
                    text: "Submit"
                    busy: popUp.proof.sending
                    onClicked: popUp.proof.OnSubmitData()
                }
            }
        }
    }
}
