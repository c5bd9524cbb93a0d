#include "games/cardtables/rummyprivate/PrivateRummyInvite.h"

#include "core/Configuration.h"

using namespace Configuration;

void PrivateRummyInvite::Start() {
    tableCode = GetTableID();
    rum.tableCode = tableCode;
}

void PrivateRummyInvite::invite() {
    rum.tableCode = tableCode;
    OnInviteButtonClick();
}
