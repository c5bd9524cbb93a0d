#pragma once

#include "core/Settings.h"
#include "engine/Record.h"
#include "engine/Subscription.h"

/// A key of the preferences store. Calling it reads the stored text, or "" when there is none.
struct StoredText {
    const char* key;

    QString operator()() const;
    void set(const QString& value) const;
};

/// A path on one of the servers; it turns into the full address wherever a text is wanted.
struct Address {
    enum class Server { Api, Administration, LiveTable };
    Server server;
    const char* path;

    operator QString() const;
    /// The address of a file, named by a server, in this folder. A name that would leave the folder
    /// counts as no name.
    QString file(const QString& name) const;
};

/// The logged-in player's state and the fixed constants. A feature adds its own request addresses to this
/// namespace, in the `Addresses.h` of its folder.
namespace Configuration {

/// Makes the deployment's settings current until the result is dropped.
Subscription install(Settings settings);
const Settings& deployment();

QString productName();
QString productVersion();

// The player.
constexpr StoredText GetId{"id"};
constexpr StoredText GetToken{"token"};
constexpr StoredText GetName{"name"};
constexpr StoredText GetProfilePic{"profile_pic"};
constexpr StoredText GetWallet{"wallet"};
constexpr StoredText getmobile{"mobile"};
constexpr StoredText getemail{"email"};
constexpr StoredText GetBonus{"bonus"};
constexpr StoredText GetWinning{"winning"};
constexpr StoredText GetUnutilized{"unutilized"};
constexpr StoredText GetSound{"sound"};
constexpr StoredText GetMusic{"music"};
constexpr StoredText getFCMToken{"FCMToken"};

// The round that each room saw last.
constexpr StoredText getsevenupdownid{"sevenupdownid"};
constexpr StoredText getabid{"abid"};
constexpr StoredText getbacid{"bacid"};
constexpr StoredText gethntid{"htid"};
constexpr StoredText getrbid{"rbid"};
constexpr StoredText getjptid{"jptid"};
constexpr StoredText getcpid{"cpid"};
constexpr StoredText getjmid{"jmid"};

// The table that a list hands to the table's scene.
constexpr StoredText GetTournament_ID{"m_id"};
constexpr StoredText GetTableID{"table_id"};
constexpr StoredText Getpointplayer{"Getpointplayer"};
constexpr StoredText Getpointboot{"Getpointboot"};
constexpr StoredText Getpoolplayer{"Getpoolplayer"};
constexpr StoredText Getpoolboot{"Getpoolboot"};
constexpr StoredText Getpooltableid{"Getpooltableid"};
constexpr StoredText Getdealplayer{"Getdealplayer"};
constexpr StoredText Getdealid{"Getdealid"};
constexpr StoredText Getdealboot{"Getdealboot"};
constexpr StoredText Gettpboot{"Gettpboot"};

/// "user_id" and "token", with which most requests begin, followed by the given fields.
Fields player(const Fields& more = {});
/// Stores a balance that a server sent. Anything but a number is logged and leaves the old one.
void storeWallet(const QString& wallet);
/// Starts refreshing the stored wallet and does not wait.
void GetProfileWallet();

/// Below "api/" of the administration server.
constexpr Address api(const char* path) {
    return {Address::Server::Api, path};
}
/// Appended to the administration server's base as written, so a leading "/" gives a double slash.
constexpr Address administration(const char* path) {
    return {Address::Server::Administration, path};
}
/// Joined to the live-table server's base with exactly one slash.
constexpr Address liveTable(const char* path) {
    return {Address::Server::LiveTable, path};
}

constexpr Address wallet = api("User/wallet");
constexpr Address profile = api("User/profile");
constexpr Address ProfileImage = administration("data/post/");
constexpr Address BannerImage = administration("uploads/banner/");
constexpr Address NotificationBannerImage = administration("uploads/images/");
constexpr Address TermsAndCondititon = administration("terms-conditions");
constexpr Address PrivacyAndpolicy = administration("privacy-policy");

} // namespace Configuration
