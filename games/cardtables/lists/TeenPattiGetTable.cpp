/*
 * Asks for the public five-player tables on start and lists them, then opens the game with the
 * boot of the chosen row.
 */
#include "games/cardtables/lists/TeenPattiGetTable.h"

#include "core/APIManager.h"
#include "engine/Log.h"
#include "uikit/navigation/GameSelection.h"

using namespace Configuration;

void TeenPattiGetTable::Start() {
    request_ = request();
}

Task<> TeenPattiGetTable::request() {
    loading = true;
    const auto reply = co_await attempt(APIManager::Instance->Post<TeenPattiResponseData>(
        api("game/get_table_master"), player({{"no_of_players", "5"}})));
    loading = false;
    if (!reply)
        co_return;
    if (reply->code == 205) {
        // No row was chosen on this path, so the table scene gets a fixed boot of "10" before it
        // opens two seconds later.
        Gettpboot.set("10");
        Log::info("CHECK ALREADY IN TABLE:");
        after(2s, [] { GameSelection::loadscenebyname("TeenPatti_GamePlay.trelo"); });
        co_return;
    }
    // Every other code lists what it carries.
    rows.reset(reply->table_data);
}

void TeenPattiGetTable::TeenPattiScene(int row) {
    // The index comes from the screen and the rows can be cleared in between, so it is checked
    // before use.
    if (!rows.has(row))
        return;
    Gettpboot.set(rows[row].boot_value);
    GameSelection::loadscenebyname("TeenPatti_GamePlay.trelo");
}

void TeenPattiGetTable::OnLoadMainMenu() {
    GameSelection::loadscene();
}
