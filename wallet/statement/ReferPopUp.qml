// What the player earned from the friends who joined with their code.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Wallet

PopUp {
    id: popUp

    required property LevelWiseReferHistory manager

    objectName: "referPopUp"
    title: "Referral earnings"
    panelWidth: 1000
    panelHeight: 580
    shown: manager.shown
    onCloseRequested: manager.close()
    header: RoundButton {
        objectName: "reloadReferrals"
        anchors.right: parent.right
        glyph: "refresh"
        text: "Reload"
        onClicked: popUp.manager.LevelWiseRefer()
    }

    DataList {
        objectName: "referrals"
        anchors.fill: parent
        loading: popUp.manager.loadinganim
        emptyText: "Invite friends with your code: what they earn you shows here"
        columns: [{
                "title": "Player",
                "share": 0.7
            }, {
                "title": "Name",
                "share": 1.4
            }, {
                "title": "Coins",
                "align": Text.AlignRight
            }, {
                "title": "Date",
                "share": 1.3,
                "align": Text.AlignHCenter
            }]
        model: popUp.manager.content

        delegate: DataRow {
            required property string sr_no
            required property string coin
            required property string status
            required property string added_date

            cells: [sr_no, coin, "₹" + status, added_date]
            inks: ({
                    "2": Theme.win
                })
        }
    }
}
