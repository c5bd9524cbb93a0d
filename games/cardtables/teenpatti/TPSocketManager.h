#pragma once

#include "engine/Behaviour.h"
#include "engine/Rows.h"
#include "games/cardtables/ChaalSlider.h"
#include "games/cardtables/teenpatti/TeenPattiRecords.h"
#include "games/rummy/TableLink.h"

/// A seat of the reduced Teen Patti table.
struct TPWatchRow {
    QString userId;
    QString name;
    QString wallet;
    bool turn = false;
    double value = 0;
    RECORD(userId, name, wallet, turn, value)
};

/// A reduced Teen Patti table on the same namespace: it joins, keeps the table's id, seats the players of
/// each status and runs their turn bars. It sends no start, move or leave, so it only watches a table.
class TPSocketManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    ROWS(TPWatchRow, seats)
    SHOWN(QString, name)
    SHOWN(QString, wallet)

public:
    TPSocketManager();
    ~TPSocketManager() override;

    void Start() override;
    const QString& tableID() const { return tableID_; }

private:
    Task<> pull();
    void refresh();

    TableLink link_;
    std::vector<std::unique_ptr<TPChaalSlider>> timers_;
    QString tableID_;
    QString gameID_;
    QString chaal_;
    int chaaltimer_ = 0;
    Routine pulling_;
};
