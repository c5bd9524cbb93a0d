// The home scene, which puts the lobby and the wallet's pages together.
import QtQuick
import Parlour.Account
import Parlour.Kit

Lobby {
    objectName: "homeScene"

    // The wallet's pages plug in here; until they do, their buttons say that they are coming.
    onAddCashClicked: GameSelection.ShowComingSoon()
    onWithdrawClicked: GameSelection.ShowComingSoon()
    onHistoryClicked: GameSelection.ShowComingSoon()
    onStatementClicked: GameSelection.ShowComingSoon()
    onReferClicked: GameSelection.ShowComingSoon()
    onSupportClicked: GameSelection.ShowComingSoon()
}
