// The home scene, which puts the lobby and the wallet's pages together.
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

    AddCashPopUp {
        manager: payments
        balance: lobby.profile.wallet
        // A deposit is credited by the server; the lobby asks for the balance when the page closes.
        onShownChanged: {
            if (!shown)
                lobby.profile.UpdateWalletButton();
        }
    }
    WithdrawPopUp {
        manager: withdrawals
    }
    HistoryPopUp {
        manager: history
    }
    StatementPopUp {
        manager: statement
    }
    ReferPopUp {
        manager: referrals
    }
    SupportPopUp {
        manager: tickets
    }
}
