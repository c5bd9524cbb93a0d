/*
 * Fills the plate from the stored configuration first and lets later server replies change the
 * balance. Every path for the balance ends in showWallet, which reads the formatted wallet afresh.
 */
#include "games/cardrooms/room/PlayerPlate.h"

#include "core/APIManager.h"
#include "core/CommonUtil.h"
#include "core/ImageUtil.h"
#include "engine/platform/Preferences.h"

void PlayerPlate::showStored() {
    name = Configuration::GetName();
    showWallet();
    const QString file = Configuration::GetProfilePic();
    if (!file.isEmpty()) {
        // The coroutine takes self and file as parameters because captures would die with the
        // temporary lambda at its first wait.
        start([](PlayerPlate* self, QString file) -> Task<> {
            self->picture = co_await ImageUtil::Instance->portrait(file);
        }(this, file));
    }
}

void PlayerPlate::showWallet() {
    wallet = CommonUtil::GetFormattedWallet();
}

void PlayerPlate::storeWallet(const QString& reply) {
    Configuration::storeWallet(reply);
    Preferences::Instance->flush();
    showWallet();
}

Task<> PlayerPlate::refresh() {
    co_await APIManager::Instance->refreshWallet();
    showWallet();
}
