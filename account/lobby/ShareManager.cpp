#include "account/lobby/ShareManager.h"

#include "account/Addresses.h"
#include "engine/Log.h"
#include "engine/platform/Device.h"

#include <QUrl>

namespace {

QString escaped(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

QString ShareManager::message() {
    const QString code = Configuration::referralCode();
    return Configuration::shareText() + " Use Refer code: " + code + "\n Download the app from: \n" +
           Configuration::referralLink() + "?ref=777-" + code;
}

void ShareManager::ShareLinkViaWhatsApp() {
    Device::Instance->openUrl("https://api.whatsapp.com/send?text=" + escaped(message()));
}

void ShareManager::ShareLinkViaTelegram() {
    const QString text = escaped(message());
    const QString app = "tg://msg?text=" + text;
    const QString web = "https://t.me/share/url?url=" + text;
    Log::info("RES_Check + " + app + ' ' + web);
    if (Device::Instance->isAppInstalled("org.telegram.messenger")) {
        Log::info(" Telegram URL android app");
        Device::Instance->openUrl(app);
    } else {
        Log::info("Telegram app not found. Opening web URL.");
        Device::Instance->openUrl(web);
    }
}

void ShareManager::ShareLinkViaEmail() {
    Device::Instance->openUrl("mailto:?subject=" + escaped("Check out this app!") +
                              "&body=" + escaped(message()));
}
