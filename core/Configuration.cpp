/*
 * Reads and writes the player's stored values and builds server addresses from the installed
 * settings. An address is put together each time it is converted to text, so settings have to be
 * installed by then.
 */
#include "core/Configuration.h"

#include "core/APIManager.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/platform/Preferences.h"

#include <QUrl>

QString StoredText::operator()() const {
    return Preferences::Instance->text(key);
}

void StoredText::set(const QString& value) const {
    Preferences::Instance->set(key, value);
}

Address::operator QString() const {
    const Settings& settings = Configuration::deployment();
    switch (server) {
    case Server::Api: return settings.BaseUrl + "api/" + path;
    case Server::Administration: return settings.BaseUrl + path;
    // Both "x" and "/x" end up as the base followed by "/x".
    case Server::LiveTable: return settings.BaseSocketUrl + (*path == '/' ? "" : "/") + path;
    }
    Q_UNREACHABLE();
}

QString Address::file(const QString& name) const {
    // Whole segments are compared, with backslashes read as slashes: "a\..\b" is refused,
    // "a..b.png" passes. A refused name yields the bare folder address.
    if (QString(name).replace('\\', '/').split('/').contains("..")) {
        Log::error("Refused the file name " + name);
        return *this;
    }
    // Slashes stay as they are, so "a b/c.png" becomes "a%20b/c.png".
    return QString(*this) + QString::fromLatin1(QUrl::toPercentEncoding(name, "/"));
}

namespace Configuration {

namespace {
std::optional<Settings> current;
}

Subscription install(Settings settings) {
    // Has to precede the move, which takes the header's text out of settings.
    Log::hide(settings.TokenLoginHeader);
    current = std::move(settings);
    return Subscription([] { current.reset(); });
}

const Settings& deployment() {
    // Throws std::bad_optional_access when no settings are installed.
    return current.value();
}

QString productName() {
    return PARLOUR_APP_NAME;
}

QString productVersion() {
    return PARLOUR_VERSION;
}

Fields player(const Fields& more) {
    return Fields{{"user_id", GetId()}, {"token", GetToken()}} + more;
}

void storeWallet(const QString& wallet) {
    if (!parseNumber(wallet)) {
        Log::error("Kept the stored wallet: the reply's is not a number: " + wallet);
        return;
    }
    GetWallet.set(wallet);
    Preferences::Instance->flush();
}

void GetProfileWallet() {
    APIManager::Instance->start(APIManager::Instance->refreshWallet());
}

} // namespace Configuration
