// The point rummy tables of two or six seats.
import QtQuick
import Parlour.Kit
import Parlour.Rummy

TableListView {
    objectName: "pointTableScene"
    title: "Point Rummy"
    subtitle: "Choose a table"
    picture: "Login-Home/tile-point-rummy"
    tabs: ["2 Players", "6 Players"]
    currentTab: manager.players_count === "6" ? 1 : 0
    model: manager.rows
    loading: manager.loading
    columns: [
        { title: "Point value", role: "point_value", share: 1, prefix: "₹" },
        { title: "Min entry", role: "boot_value", share: 1, prefix: "₹" },
        { title: "Max players", role: "no_of_players", share: 1 },
        { title: "Online", role: "online_members", share: 1 },
        { title: "", role: "", share: 1 }
    ]
    onTabChosen: index => index === 0 ? manager.ChooseTwoPlayers() : manager.ChooseSixPlayers()
    onRowChosen: index => manager.RummyScene(index)
    onBack: GameSelection.loadscene()

    PointRummyTableManager {
        id: manager
    }
}
