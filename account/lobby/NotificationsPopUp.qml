// The operator's notices, newest first; a notice opens its picture.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit

PopUp {
    id: popUp

    required property var manager

    objectName: "notificationsPopUp"
    title: "Notifications"
    panelWidth: 900
    panelHeight: 600
    shown: manager.shown
    onCloseRequested: manager.close()

    ScrollList {
        id: list

        objectName: "notifications"
        anchors.fill: parent
        spacing: Theme.tightGap
        model: popUp.manager.rows
        loading: popUp.manager.loading
        emptyText: "No notifications yet"

        delegate: Tappable {
            id: row

            required property int index
            required property var modelData

            objectName: "notification" + index
            width: list.width
            height: 96
            text: modelData.msg
            onClicked: popUp.manager.openRow(index)

            background: Rectangle {
                radius: Theme.rowRadius
                color: row.down ? Theme.track : Theme.row
                border.color: row.visualFocus ? Theme.gold : Theme.line
                border.width: Theme.border
            }

            Rectangle {
                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                width: 52
                height: width
                radius: width / 2
                color: Theme.indigo

                Label {
                    anchors.centerIn: parent
                    text: row.modelData.number
                    weight: Font.ExtraBold
                    color: Theme.gold
                }
            }

            Label {
                x: 88
                width: parent.width - x - date.width - 2 * Theme.gap
                height: parent.height
                text: row.modelData.msg
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }

            Caption {
                id: date

                anchors.right: parent.right
                anchors.rightMargin: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignRight
                text: row.modelData.date
            }
        }
    }

    PopUp {
        objectName: "notificationPicture"
        parent: popUp
        panelWidth: 864
        shown: popUp.manager.viewerShown
        onCloseRequested: popUp.manager.closeViewer()

        SpriteView {
            id: notice

            width: parent.width
            height: width * 440 / 800
            image: popUp.manager.viewerImage
            radius: Theme.panelRadius

            Spinner {
                anchors.centerIn: parent
                visible: popUp.manager.viewerLoading
            }
        }
    }
}
