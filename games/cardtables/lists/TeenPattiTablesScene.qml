// The public Teen Patti tables, one per boot, with the way to a private or custom table.
import QtQuick
import Parlour.Kit
import Parlour.Rummy
import Parlour.CardTables

TableListView {
    objectName: "teenPattiTablesScene"
    title: "Teen Patti"
    subtitle: "Choose a table"
    model: manager.rows
    loading: manager.loading
    columns: [
        { title: "Boot", role: "boot_value", share: 1, prefix: "₹" },
        { title: "Min entry", role: "min_amount", share: 1, prefix: "₹" },
        { title: "Chaal limit", role: "chaal_limit", share: 1, prefix: "₹" },
        { title: "Online", role: "online_members", share: 1 },
        { title: "", role: "", share: 1 }
    ]
    onRowChosen: index => manager.TeenPattiScene(index)
    onBack: manager.OnLoadMainMenu()

    TeenPattiGetTable {
        id: manager
    }
}
