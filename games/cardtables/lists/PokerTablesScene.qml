// The poker rooms, each with its picture, its city, its first bet and its blind.
import QtQuick
import Parlour.Kit
import Parlour.Rummy
import Parlour.CardTables

TableListView {
    objectName: "pokerTablesScene"
    title: "Poker"
    subtitle: "Choose a room"
    picture: "Login-Home/tile-poker"
    model: manager.rows
    loading: manager.loading
    rowPicture: "image"
    columns: [
        { title: "", role: "", share: 0.6 },
        { title: "Room", role: "city", share: 1.2 },
        { title: "Bets", role: "bet", share: 1.6 },
        { title: "Blind", role: "blind", share: 1, prefix: "₹" },
        { title: "", role: "", share: 1 }
    ]
    onRowChosen: index => manager.openRow(index)
    onBack: manager.Close()

    PokerTableListing {
        id: manager
    }
}
