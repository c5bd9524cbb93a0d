/*
 * Fetches the poker rooms, shows them as rows at once and fills in each picture when it arrives.
 * Choosing a row stores its blind and opens the table scene, which reads the blind from the same
 * key.
 */
#include "games/cardtables/lists/PokerTableListing.h"

#include "core/APIManager.h"
#include "core/ImageUtil.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "games/cardtables/poker/PokerRecords.h"
#include "uikit/navigation/GameSelection.h"

using namespace Configuration;

namespace {
constexpr StoredText PokerDataTablePerClick{"PokerDataTablePerClick"};
}

void PokerTableListing::ClickPocker() {
    rows.reset();
    // Picture loads write to rows by index, so those of the last list are dropped before a new one
    // is asked for.
    fetching_.clear();
    request_ = request();
}

Task<> PokerTableListing::request() {
    loading = true;
    Log::info("RES_Check + user_id: " + GetId());
    const auto reply =
        co_await attempt(APIManager::Instance->Post<PokerRoomData>(api("poker/get_table_master"), player()));
    // Cleared before the reply is examined, so that a failed request ends the loading state too.
    loading = false;
    if (!reply)
        co_return;
    Log::info("RES_Chck + Poker table_list Response: " + QString::number(reply->code));
    if (reply->code == 205) {
        GameSelection::loadscenebyname("PokerGamePlay.trelo");
        co_return;
    }
    if (reply->code != 200)
        co_return;
    QList<PokerListRow> shown;
    for (const PokerRoom& room : reply->table_data)
        shown +=
            PokerListRow{room.city, "Bet starts from " + FormatNumber(room.boot_value), room.blind_1, {}};
    rows.reset(shown);
    for (int at = 0; at < reply->table_data.size(); ++at) {
        const QString image = reply->table_data[at].image;
        if (image.isEmpty())
            continue;
        Log::info("Res_Check_Profile_URL " + image);
        // List, file and index are parameters, not captures: the coroutine's frame keeps its
        // parameters, while the temporary lambda and its captures would be gone after the first
        // wait. The row is checked again afterwards, since the list may have been reset meanwhile.
        fetching_.emplace_back([](PokerTableListing* list, QString file, int at) -> Task<> {
            const QImage picture = co_await ImageUtil::Instance->portrait(file);
            if (!picture.isNull() && list->rows.has(at))
                list->rows.edit(at, [&](PokerListRow& row) { row.image = picture; });
        }(this, image, at));
    }
}

void PokerTableListing::Pokerscene(const QString& blind) {
    // Has to be stored before the scene changes, as the table sends this blind when it joins.
    PokerDataTablePerClick.set(blind);
    GameSelection::loadscenebyname("PokerGamePlay.trelo");
}

void PokerTableListing::Close() {
    GameSelection::loadscene();
}
