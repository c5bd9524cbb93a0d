// The pool rummy tables of two or six seats.
import QtQuick
import Parlour.Rummy

TableListView {
    objectName: "poolListScene"
    title: "Pool Rummy"
    subtitle: "Out above 100 points"
    picture: "Login-Home/tile-pool-rummy"
    tabs: ["2 Players", "6 Players"]
    currentTab: manager.Playernumber === "6" ? 1 : 0
    model: manager.rows
    loading: manager.loading
    action: "Join"
    columns: [
        { title: "#", role: "number", share: 0.5 },
        { title: "Pool", role: "name", share: 1 },
        { title: "Entry", role: "boot", share: 1, prefix: "₹" },
        { title: "Players", role: "players", share: 1 },
        { title: "", role: "", share: 1 }
    ]
    onTabChosen: index => manager.playerselectbutton(index === 0 ? "2" : "6")
    onRowChosen: index => manager.rummypoolscene(index)
    onBack: manager.LeaveTableScene()

    RummyAPIManager {
        id: manager

        lobbyname: "Pool"
    }
}
