#pragma once

#include "engine/Behaviour.h"
#include "engine/Shown.h"
#include "games/ludo/legacy/LegacyRecords.h"

#include <QVariantList>

/// A leftover of the older online Ludo service: its lobby of tables. Nothing in the current game opens it.
class ApiManager : public Behaviour {
    Q_OBJECT
    /// One entry per table: its entry fee and winning amount with two decimals.
    SHOWN(QVariantList, listofroom)

public:
    /// Posts for the tables of `noOfPlayers`; a failure is logged and leaves the list.
    void GetLobby();

    int noOfPlayers = 2;
    ReciveTableClass reciveTableClass;

private:
    Task<> fetch();
};
