/*
 * Shows the invitation's table code and forwards the button's press to it.
 */
#include "games/cardtables/rummyprivate/PrivateRummyInvite.h"

void PrivateRummyInvite::Start() {
    tableCode = invitation_.rum.tableCode;
}

void PrivateRummyInvite::invite() {
    invitation_.OnInviteButtonClick();
}
