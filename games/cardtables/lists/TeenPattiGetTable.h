#pragma once

#include "engine/Behaviour.h"
#include "engine/Rows.h"
#include "games/cardtables/lists/ListRecords.h"

/// The public Teen Patti list ("TeenPattiTables.trelo"): one row per boot, each opening the table with it.
/// A 205 reply means that the player still sits at a table, which opens again.
class TeenPattiGetTable : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    ROWS(TeenPattiTableData, rows)
    SHOWN(bool, loading, false)

public:
    void Start() override;

    Q_INVOKABLE void OnTeenPattiClick() { rows.reset(); }
    Q_INVOKABLE void TeenPattiScene(int row);
    Q_INVOKABLE void OnLoadMainMenu();

private:
    Task<> request();

    Routine request_;
};
