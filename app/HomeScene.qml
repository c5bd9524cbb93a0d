// The home scene, which puts the lobby and the wallet's pages together.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Account
import Parlour.Kit
import Parlour.Wallet

Lobby {
    id: lobby

    objectName: "homeScene"

    onAddCashClicked: payments.open()
    onWithdrawClicked: withdrawals.open()
    onHistoryClicked: history.open()
    onStatementClicked: statement.open()
    onReferClicked: referrals.open()
    onSupportClicked: tickets.open()

    PaymentManager {
        id: payments
    }
    WithdrawManager {
        id: withdrawals

        lobby: lobby.profile
    }
    GameHistory {
        id: history

        m_allChild: lobby.profile.activehistory
    }
    StatementManager {
        id: statement
    }
    LevelWiseReferHistory {
        id: referrals
    }
    TicketManager {
        id: tickets
    }

    // The wallet's pages are made when first opened.
    Later {
        when: payments.shown
        overFrames: true
        AddCashPopUp {
            manager: payments
            balance: lobby.profile.wallet
            // A deposit is credited by the server; the lobby asks for the balance when the page closes.
            onShownChanged: {
                if (!shown)
                    lobby.profile.UpdateWalletButton();
            }
        }
    }
    Later {
        when: withdrawals.shown
        WithdrawPopUp {
            manager: withdrawals
        }
    }
    Later {
        when: history.shown
        overFrames: true
        HistoryPopUp {
            manager: history
        }
    }
    Later {
        when: statement.shown
        overFrames: true
        StatementPopUp {
            manager: statement
        }
    }
    Later {
        when: referrals.shown
        ReferPopUp {
            manager: referrals
        }
    }
    Later {
        when: tickets.shown
        SupportPopUp {
            manager: tickets
        }
    }
}
