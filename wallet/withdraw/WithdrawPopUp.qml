// The withdrawal page: the four wallet figures, the fixed amounts, a custom amount and where it goes;
// and the log of requests.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Wallet

PopUp {
    id: popUp

    required property WithdrawManager manager

    objectName: "withdrawPopUp"
    panelWidth: 1100
    panelHeight: 620
    shown: manager.shown
    onCloseRequested: manager.close()
    header: Tabs {
        objectName: "withdrawTabs"
        width: 440
        height: parent.height
        model: ["Withdraw", "Requests"]
        currentIndex: popUp.manager.tab
        onActivated: index => index === 0 ? popUp.manager.ShowWithdraw() : popUp.manager.ShowTransactions()
    }

    Item {
        anchors.fill: parent
        visible: popUp.manager.tab === 0

        Row {
            id: figures

            width: parent.width
            spacing: Theme.gap

            Repeater {
                model: [["withdrawTotal", "Wallet", popUp.manager.total], ["withdrawWinning", "Winnings", popUp.manager.winning_wallet], ["withdrawDeposit", "Deposits", popUp.manager.unutilized_wallet], ["withdrawBonus", "Bonus", popUp.manager.bonus]]

                Plate {
                    id: figure

                    required property var modelData
                    required property int index

                    width: (figures.width - 3 * Theme.gap) / 4
                    trimmed: index === 1

                    Column {
                        anchors.centerIn: parent

                        Caption {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: figure.modelData[1]
                        }
                        Amount {
                            objectName: figure.modelData[0]
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: "₹" + figure.modelData[2]
                        }
                    }
                }
            }
        }

        Caption {
            id: plansTitle

            y: figures.height + Theme.edgeGap
            text: "Choose an amount to withdraw from your winnings"
        }

        ListView {
            id: plans

            objectName: "redeemPlans"
            y: plansTitle.y + plansTitle.height + Theme.tightGap
            width: parent.width
            height: 120
            orientation: ListView.Horizontal
            spacing: Theme.gap
            clip: true
            model: popUp.manager.instantiatedredeemLogs

            delegate: Choice {
                required property int index
                required property var model

                objectName: "redeem" + index
                width: 200
                height: 112
                text: "₹" + model.amount
                size: Theme.titleSize
                enabled: !popUp.manager.sending
                onClicked: popUp.manager.ApplyWithdraw(model.id)
            }

            EmptyState {
                visible: popUp.manager.no_redeem_data
                text: "No fixed amounts just now"
            }
        }

        Row {
            id: payoutRow

            anchors.bottom: amountRow.top
            anchors.bottomMargin: Theme.edgeGap
            width: parent.width
            spacing: Theme.gap

            Caption {
                anchors.verticalCenter: parent.verticalCenter
                text: "Pay out to"
            }
            Tabs {
                objectName: "payout"
                anchors.verticalCenter: parent.verticalCenter
                width: 340
                model: ["Bank", "Crypto"]
                currentIndex: popUp.manager.setOption === "0" ? 0 : 1
                onActivated: index => popUp.manager.SetWithdrawlOption(index)
            }
            Caption {
                id: payoutNote

                anchors.verticalCenter: parent.verticalCenter
                width: payoutRow.width - x
                text: "Set them up in your profile"
            }
        }

        Row {
            id: amountRow

            anchors.bottom: parent.bottom
            width: parent.width
            spacing: Theme.gap

            TextField {
                objectName: "withdrawAmount"
                width: parent.width - 340 - Theme.gap
                height: Theme.primaryTarget
                glyph: "rupee"
                placeholderText: "Other amount"
                numeric: true
                maximumLength: 7
                text: popUp.manager.custominput
                onTextEdited: popUp.manager.custominput = text
                onAccepted: popUp.manager.ApplyCustomWithdraw()
            }

            Button {
                objectName: "withdrawButton"
                width: 340
                text: "Withdraw"
                glyph: "upload"
                busy: popUp.manager.sending
                onClicked: popUp.manager.ApplyCustomWithdraw()
            }
        }
    }

    DataList {
        objectName: "withdrawals"
        anchors.fill: parent
        visible: popUp.manager.tab === 1
        loading: popUp.manager.loading
        emptyText: "You have asked for no withdrawal yet"
        columns: [{
                "title": "No.",
                "share": 0.5
            }, {
                "title": "Amount",
                "align": Text.AlignRight
            }, {
                "title": "Status",
                "align": Text.AlignHCenter
            }, {
                "title": "Date",
                "align": Text.AlignHCenter
            }]
        model: popUp.manager.instantiatedLogs

        delegate: DataRow {
            required property string sr_no
            required property string coin
            required property string status
            required property string added_date

            cells: [sr_no, "₹" + coin, status, added_date]
            inks: ({
                    "1": Theme.gold,
                    "2": status === "Approve" ? Theme.win : status === "Pending" ? Theme.gold : Theme.loss
                })
        }
    }
}
