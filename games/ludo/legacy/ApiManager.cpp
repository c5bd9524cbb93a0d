/*
 * Fetches the old Ludo service's tables in a coroutine and turns each into a row of fee and
 * winnings for listofroom.
 */
#include "games/ludo/legacy/ApiManager.h"

#include "core/APIManager.h"
#include "core/Configuration.h"
#include "engine/Log.h"

#include <QVariantMap>

void ApiManager::GetLobby() {
    start(fetch());
}

Task<> ApiManager::fetch() {
    // The old service has its own id, form token and header token, all settings.
    const Settings& settings = Configuration::deployment();
    const QString address = settings.optional("LudoOldApiUrl");
    if (address.isEmpty()) {
        Log::warning("The old Ludo service has no address");
        co_return;
    }
    // Hidden before the request goes out, so later log lines mask both tokens.
    for (const char* secret : {"LudoOldToken", "LudoOldHeaderToken"})
        if (const QString value = settings.optional(secret); !value.isEmpty())
            Log::hide(value);
    const Fields fields{{"user_id", settings.optional("LudoOldUserId")},
                        {"token", settings.optional("LudoOldToken")},
                        {"no_of_players", QString::number(noOfPlayers)}};
    // The path is appended directly, so the address setting must end in a slash.
    reciveTableClass = co_await APIManager::Instance->PostWithCustomToken<ReciveTableClass>(
        address + "api/ludo/get_table_master", fields, settings.optional("LudoOldHeaderToken"));
    QVariantList rooms;
    for (const TableData1& table : reciveTableClass.table_data) {
        // Text that isn't a number becomes 0; 12.5 with 4 players gives "12.50" and "50.00".
        const double boot = table.boot_value.toDouble();
        rooms +=
            QVariantMap{{"entryFee", QString::number(boot, 'f', 2)},
                        {"winningAmount", QString::number(boot * table.no_of_players.toDouble(), 'f', 2)}};
    }
    listofroom = rooms;
}
