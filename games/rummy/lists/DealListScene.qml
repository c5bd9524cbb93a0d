// The deal rummy tables.
import QtQuick
import Parlour.Rummy

TableListView {
    objectName: "dealListScene"
    title: "Deal Rummy"
    subtitle: "A series of deals"
    picture: "Login-Home/tile-deal-rummy"
    model: manager.rows
    loading: manager.loading
    action: "Join"
    columns: [
        { title: "#", role: "#", share: 0.5 },
        { title: "Entry", role: "boot_value", share: 1, prefix: "₹" },
        { title: "Online", role: "online_members", share: 1 },
        { title: "", role: "", share: 1 }
    ]
    onRowChosen: index => manager.DealRummyClickButton(index)
    onBack: manager.LoadHomeScene()

    DealRoundManager {
        id: manager
    }
}
