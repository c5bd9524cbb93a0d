// The add cash page: the plans with their bonus, a custom amount and the summary, and the purchases.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Wallet

PopUp {
    id: popUp

    required property PaymentManager manager
    // The lobby's balance, as the server last confirmed it.
    property string balance

    objectName: "addCashPopUp"
    panelWidth: 1100
    panelHeight: 620
    shown: manager.shown
    onCloseRequested: manager.close()
    header: Item {
        anchors.fill: parent

        Tabs {
            objectName: "addCashTabs"
            width: 420
            height: parent.height
            model: ["Add Cash", "Purchases"]
            currentIndex: popUp.manager.tab
            onActivated: index => index === 0 ? popUp.manager.ClickAddCashButton() : popUp.manager.ClickPurchaseTransactionsButton()
        }

        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.tightGap

            Caption {
                anchors.verticalCenter: parent.verticalCenter
                text: "Balance"
            }
            Coin {
                anchors.verticalCenter: parent.verticalCenter
            }
            Amount {
                objectName: "addCashBalance"
                anchors.verticalCenter: parent.verticalCenter
                text: "₹" + popUp.balance
                size: Theme.buttonSize
            }
        }
    }

    Item {
        objectName: "addCashTab"
        anchors.fill: parent
        visible: popUp.manager.tab === 0

        GridView {
            id: plans

            objectName: "plans"
            width: 3 * cellWidth
            height: 2 * cellHeight
            cellWidth: 214
            cellHeight: 172
            interactive: count > 6
            // The badges stand out above the first row, which clipping would cut.
            clip: interactive
            model: popUp.manager.buttonsobjs

            delegate: PlanChip {
                onClicked: popUp.manager.choosePlan(index)
            }

            Spinner {
                anchors.centerIn: parent
                visible: popUp.manager.loadingPlans
            }

            EmptyState {
                visible: plans.count === 0 && !popUp.manager.loadingPlans
                text: "No plans are offered just now"
            }
        }

        TextField {
            objectName: "customAmount"
            anchors.bottom: parent.bottom
            width: plans.width - Theme.gridGap
            height: Theme.primaryTarget
            glyph: "rupee"
            placeholderText: "Enter custom amount"
            numeric: true
            maximumLength: 7
            text: popUp.manager.custom
            onTextEdited: popUp.manager.custom = text
            onAccepted: popUp.manager.addClicked()

            Glyph {
                anchors.right: parent.right
                anchors.rightMargin: Theme.edgeGap
                anchors.verticalCenter: parent.verticalCenter
                name: "pen"
                ink: "muted"
                size: 36
            }
        }

        Well {
            id: summary

            anchors.right: parent.right
            width: parent.width - plans.width - Theme.gap
            height: plans.height - Theme.gridGap

            Column {
                anchors.fill: parent
                anchors.margins: Theme.edgeGap
                spacing: Theme.gap
                visible: popUp.manager.finalpanel && popUp.manager.custom === ""

                Label {
                    text: "Summary"
                    size: Theme.tileSize
                }
                Rule {
                    width: parent.width
                    opacity: 0.5
                }
                SummaryLine {
                    width: parent.width
                    title: "Amount"
                    value: "₹" + popUp.manager.principal
                }
                SummaryLine {
                    objectName: "summaryBonus"
                    width: parent.width
                    title: popUp.manager.bonusPercent ? "Bonus (" + popUp.manager.bonusPercent + ")" : "Bonus"
                    value: "+ ₹" + popUp.manager.bonus
                    ink: Theme.win
                }
                Rule {
                    width: parent.width
                    opacity: 0.3
                }
                Item {
                    width: parent.width
                    height: total.height

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Total"
                        size: Theme.tileSize
                    }
                    Title {
                        id: total

                        objectName: "summaryTotal"
                        anchors.right: parent.right
                        text: "₹" + popUp.manager.newamount
                        size: Theme.totalSize
                    }
                }
            }

            Column {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.edgeGap
                spacing: Theme.gap
                visible: !popUp.manager.finalpanel || popUp.manager.custom !== ""

                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "kit/coins"
                    height: 100
                }
                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: Theme.muted
                    text: popUp.manager.custom !== "" ? "₹" + popUp.manager.custom + " goes to your wallet once the payment is confirmed" : "Choose a plan, or type the amount you want to add"
                }
            }
        }

        Button {
            objectName: "addCashButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: summary.width
            enabled: popUp.manager.finalpanel || popUp.manager.custom !== ""
            text: popUp.manager.custom !== "" ? "Add ₹" + popUp.manager.custom : popUp.manager.finalpanel ? "Add ₹" + popUp.manager.principal : "Add Cash"
            onClicked: popUp.manager.addClicked()
        }
    }

    DataList {
        objectName: "purchases"
        anchors.fill: parent
        visible: popUp.manager.tab === 1
        loading: popUp.manager.loadingHistory
        emptyText: "Your purchases will show here"
        columns: [{
                "title": "Order",
                "share": 0.8
            }, {
                "title": "Amount",
                "align": Text.AlignRight
            }, {
                "title": "Date",
                "align": Text.AlignHCenter
            }, {
                "title": "Status",
                "align": Text.AlignHCenter
            }]
        model: popUp.manager.instantiatedHistory

        delegate: DataRow {
            required property var model

            cells: ["#" + model.id, "₹" + model.pricce, model.date, model.status]
            inks: ({
                    "1": Theme.gold,
                    "3": model.status === "Success" ? Theme.win : model.status === "Pending" ? Theme.gold : Theme.loss
                })
        }
    }

    // The ways to pay are made when first chosen.
    Later {
        parent: popUp
        when: popUp.manager.dialogue
        PaymentMethodPopUp {
            manager: popUp.manager
        }
    }
    Later {
        parent: popUp
        when: popUp.manager.manual_panel
        ManualPopUp {
            manager: popUp.manager
        }
    }
    Later {
        parent: popUp
        when: popUp.manager.uSDTManual.shown
        UsdtPopUp {
            manager: popUp.manager.uSDTManual
        }
    }
    Later {
        parent: popUp
        when: popUp.manager.crypto.shown
        CryptoPopUp {
            manager: popUp.manager.crypto
        }
    }
    Later {
        parent: popUp
        when: popUp.manager.agent.shown
        AgentPopUp {
            manager: popUp.manager.agent
        }
    }
}
