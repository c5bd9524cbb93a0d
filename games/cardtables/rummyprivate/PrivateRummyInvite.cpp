#include "games/cardtables/rummyprivate/PrivateRummyInvite.h"

#include "core/Configuration.h"

using namespace Configuration;

void PrivateRummyInvite::Start() {
    tableCode = GetTableID();
}

void PrivateRummyInvite::invite() {
    invitation_.rum.tableCode = tableCode;
    invitation_.OnInviteButtonClick();
}
