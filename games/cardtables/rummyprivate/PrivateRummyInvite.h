#pragma once

#include "engine/Behaviour.h"
#include "games/rummy/lists/TableLists.h"

/// The invite button of a private point-rummy table: it shares the table's code, which the private table
/// screen left in the rummy settings object, through the rummy tables' own invitation.
class PrivateRummyInvite : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(QString, tableCode)

public:
    void Start() override;
    Q_INVOKABLE void invite();

private:
    InviteWithCode invitation_;
};
