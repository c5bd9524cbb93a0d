/*
 * Fetches the tables a player can join, shows them as rows and opens the scene of the chosen one.
 * Requests run as coroutines that branch on the reply's code: 200 brings tables, while 205 means
 * that the player already holds a seat, and the point, pool and deal lists then go to its scene
 * without a tap. A choice travels to the next scene through stored values such as Getdealid, so
 * these are set before the scene is loaded. The list by game name serves several games and clears
 * its old rows and request before each new one.
 */
#include "games/rummy/lists/TableLists.h"

#include "core/APIManager.h"
#include "core/CommonUtil.h"
#include "core/LoaderUtil.h"
#include "engine/Log.h"
#include "engine/platform/Device.h"
#include "uikit/navigation/GameSelection.h"
#include "uikit/navigation/SceneLoader.h"

using namespace Configuration;

namespace {

/// A form post with the API token, as the lists' own requests are; a failure is logged and thrown.
Task<QByteArray> listBody(QString address, Fields fields) {
    HttpRequest request{.kind = HttpRequest::Kind::Form,
                        .url = std::move(address),
                        .headers = {{"Token", deployment().TokenLoginHeader}},
                        .form = std::move(fields)};
    const HttpResponse response = co_await Http::Instance->fetch(std::move(request));
    if (!response.ok()) {
        const QString error = response.error.isEmpty() ? response.statusText : response.error;
        Log::error("Error: " + error);
        throw Failure(error);
    }
    Log::info("table_list Response: " + QString::fromUtf8(response.body));
    co_return response.body;
}

/// The body read into a record; a body that is no JSON object is logged and thrown.
template <Record T>
T readReply(const QByteArray& body) {
    const auto reply = json::read<T>(body);
    if (!reply) {
        Log::error("Error: the reply is no JSON object");
        throw Failure("malformed reply");
    }
    return *reply;
}

// The parameters are taken by value because the coroutine's frame must own them while it waits; a
// reference could outlive the caller's string.
template <Record T>
Task<T> listRequest(QString address, Fields fields) {
    co_return readReply<T>(co_await listBody(std::move(address), std::move(fields)));
}

/// Opens a table's scene ("Rummy_13") directly, without the loading pop-up.
void openLater(Behaviour& owner, Seconds wait, const QString& scene) {
    // The scene name is captured as a copy, since the callback runs after the caller's string may
    // be gone.
    owner.after(wait, [scene] { LoaderUtil::Instance->LoadScene(scene); });
}

} // namespace

// The point list

void PointRummyTableManager::choose(const QString& count) {
    players_count = count;
    // The old rows go before the request starts, so tables for another player count are not on
    // offer while the reply is awaited, nor after a failure.
    rows.reset();
    request_ = request(count);
}

Task<> PointRummyTableManager::request(QString count) {
    loading = true;
    Log::info("API-Call + Rummy Get table master");
    const auto reply = co_await attempt(APIManager::Instance->Post<ResponseData>(
        api("rummy/get_table_master"), player({{"no_of_players", count}})));
    // Cleared before the result is tested, so the loading state ends after a failed request too.
    loading = false;
    if (!reply)
        co_return;
    Log::info("RESPONCE :" + reply->message + "CODE" + QString::number(reply->code));
    switch (reply->code) {
    case 406: LoaderUtil::Instance->ShowToast(reply->message); break;
    case 205: {
        if (reply->table_data.isEmpty()) {
            Log::warning("RES_Check + a 205 reply without the table");
            break;
        }
        // The held seat's own values replace the stored choice, whatever count was asked for,
        // because the scene is opened without passing through RummyScene().
        Getpointplayer.set(reply->table_data.first().no_of_players);
        Getpointboot.set(reply->table_data.first().boot_value);
        openLater(*this, 2s, "Rummy_13");
        break;
    }
    case 200: {
        QList<TableData> shown;
        for (TableData row : reply->table_data) {
            Log::info("Table Boot Value: " + row.boot_value);
            // The comparison is on text: "0.00" is left out, but another spelling of zero such as
            // "0" would be shown.
            if (row.boot_value == "0.00")
                continue;
            // The row takes the count that was asked for, and RummyScene() later stores it from
            // there. With count "2" and boots "0.00" and "5.00", one row is left, with boot "5.00"
            // and "2" players.
            row.no_of_players = count;
            shown += row;
        }
        rows.reset(shown);
        break;
    }
    default: break;
    }
}

void PointRummyTableManager::RummyScene(int row) {
    if (!rows.has(row))
        return;
    // Both values are stored before the load begins, so the new scene cannot start with those of
    // an earlier choice.
    Getpointboot.set(rows[row].boot_value);
    Getpointplayer.set(rows[row].no_of_players);
    SceneLoader::Instance->LoadDynamicScene("Rummy_13.trelo");
}

// The list by game name

void RummyAPIManager::Start() {
    Playernumber = "2";
    SendLobbyRequest();
}

void RummyAPIManager::SetLobbyName(const QString& name) {
    clear();
    lobbyname = name;
    // Only the pool list keeps the chosen player count. With "6" chosen, a change to "Pool" asks
    // for "6" again, while a change to "Rummy" goes back to "2".
    if (name != "Pool")
        Playernumber = "2";
    SendLobbyRequest();
}

void RummyAPIManager::playerselectbutton(const QString& count) {
    Playernumber = count;
    SendLobbyRequest();
}

void RummyAPIManager::clear() {
    // The running request is stopped before the lists are emptied, so that a late reply does not
    // fill them again with tables of the former game or count.
    request_.stop();
    rows.reset();
    pools_.clear();
    points_.clear();
}

void RummyAPIManager::SendLobbyRequest() {
    clear();
    const QString count = Playernumber;
    // The lists are already empty here, so a refused count leaves no rows behind that belong to
    // the former one.
    if (count.isEmpty() || count == "0")
        return showtoastmessage("Please Select Players");
    const QString name = lobbyname;
    panel = name;
    if (name == "Pool") {
        TOPPlayerSelection = true;
        request_ = poolRequest(count);
    } else if (name == "Rummy") {
        TOPPlayerSelection = true;
        request_ = pointRequest(count);
    } else if (name == "Teenpatti") {
        // This game only hides the player selection and sends no request. The Ludo branch below
        // leaves the selection as it was.
        TOPPlayerSelection = false;
    } else if (name == "Ludo") {
        request_ = ludoRequest(count);
    }
}

Task<> RummyAPIManager::poolRequest(QString count) {
    loading = true;
    Log::info("RES_Check + pool tables for " + GetId() + " with " + count + " players");
    const auto body =
        co_await attempt(listBody(api("RummyPool/get_table_master"),
                                  {{"user_id", GetId()}, {"no_of_players", count}, {"token", GetToken()}}));
    loading = false;
    if (!body)
        co_return;
    // Only the code is read at first, because it decides which record fits the body: 205 carries a
    // seat, 200 a list of pools. The same body is then read again as that record.
    const auto head = json::read<MyJSONObject>(*body);
    if (!head) {
        Log::error("Error: the reply is no JSON object");
        co_return;
    }
    Log::info("table_list code: " + QString::number(head->code));
    if (head->code == 205) {
        const auto seat = readReply<TableDataifalready>(*body);
        Getpoolplayer.set(seat.no_of_players);
        // The seat is the server's to find: without a row the table opens on the choice stored before.
        if (seat.table_data.isEmpty()) {
            Log::warning("RES_Check + a 205 reply without the table");
        } else {
            Getpoolboot.set(seat.table_data.first().boot_value);
            Getpooltableid.set(seat.table_data.first().id);
        }
        openLater(*this, 0.4s, "Pool_Rummy");
        co_return;
    }
    if (head->code != 200)
        co_return;
    pools_ = readReply<PoolResponseData>(*body).table_data;
    QList<PoolRow> shown;
    // The first text is a running number made from the rows collected so far. If the third pool
    // has a pool_point of "101", its row starts with "3" and "Pool-101".
    for (const PoolTableData& pool : std::as_const(pools_))
        shown += {QString::number(shown.size() + 1), "Pool-" + pool.pool_point, pool.boot_value,
                  pool.no_of_players, pool.id};
    rows.reset(shown);
}

Task<> RummyAPIManager::pointRequest(QString count) {
    const auto body =
        co_await attempt(listBody(api("rummy/get_table_master"),
                                  {{"user_id", GetId()}, {"no_of_players", count}, {"token", GetToken()}}));
    // A failed request and a body that cannot be read both end as an empty optional, so one test
    // covers the two.
    const auto head = body ? json::read<MyJSONObject>(*body) : std::nullopt;
    if (!head)
        co_return;
    if (head->code == 200) {
        // Its play button only fills the private table's choice, so the tables are kept for it.
        points_ = readReply<ResponseData>(*body).table_data;
    } else if (head->code == 205) {
        const auto seat = readReply<TableDataifalready>(*body);
        // Without a row there is nothing to copy, and rum keeps the values it had.
        if (seat.table_data.isEmpty())
            co_return;
        rum.no_of_players = seat.table_data.first().no_of_players;
        rum.boot_value = seat.table_data.first().boot_value;
        Log::info("no_of_players + for code 205 + player number is " + rum.no_of_players);
    } else if (head->code == 406) {
        showtoastmessage(head->message);
    }
}

Task<> RummyAPIManager::ludoRequest(QString count) {
    co_await attempt(
        listRequest<LudoRoot>(api("ludo/get_table_master"),
                              {{"user_id", GetId()}, {"no_of_players", count}, {"token", GetToken()}}));
}

void RummyAPIManager::rummypoolscene(int row) {
    if (!rows.has(row))
        return;
    // The methods that change Playernumber also send a new request, which empties the rows first,
    // so the rows on show belong to this count.
    Getpoolplayer.set(Playernumber);
    Getpoolboot.set(rows[row].boot);
    Getpooltableid.set(rows[row].id);
    GameSelection::loaddynamicscenebyname("Pool_Rummy.trelo");
}

void RummyAPIManager::rummyscene(int row) {
    // The index is checked against points_ and not rows, since pointRequest() fills only points_.
    if (row < 0 || row >= points_.size())
        return;
    rum.no_of_players = Playernumber;
    rum.boot_value = points_[row].boot_value;
}

void RummyAPIManager::LeaveTableScene() {
    GameSelection::loadscene();
}

void RummyAPIManager::showtoastmessage(const QString& text) {
    CommonUtil::ShowToast(text);
}

// The deal list

void DealRoundManager::Start() {
    request_ = request();
}

Task<> DealRoundManager::request() {
    loading = true;
    const auto reply = co_await attempt(listRequest<DealTableData>(
        api("RummyDeal/get_table_master"), {{"user_id", GetId()}, {"token", GetToken()}}));
    loading = false;
    if (!reply)
        co_return;
    if (reply->code == 200) {
        // The first table's id is stored as soon as the list arrives, so an id is set before any
        // tap; DealRummyClickButton() replaces it with the tapped one. An empty list leaves the
        // earlier id in place.
        if (!reply->table_data.isEmpty())
            Getdealid.set(reply->table_data.first().id);
        rows.reset(reply->table_data);
    } else if (reply->code == 205) {
        if (reply->table_data.isEmpty()) {
            Log::warning("RES_Check + a 205 reply without the table");
            co_return;
        }
        // The reference points into reply, which lives in the coroutine's frame, so it holds until
        // the function ends.
        const DealTableEntry& seat = reply->table_data.first();
        Getdealboot.set(seat.boot_value);
        Getdealid.set(seat.id);
        // DRummyConnection reads this value twice: as the number of seats at its table and as
        // no_of_players in its join record.
        Getdealplayer.set(seat.online_members);
        openLater(*this, 0.3s, "DealRummy");
    }
}

void DealRoundManager::DealRummyClickButton(int row) {
    // A row number can be out of date once the list has been reset, so one that no longer exists
    // is ignored and the stored choice stays.
    if (!rows.has(row))
        return;
    Getdealboot.set(rows[row].boot_value);
    Getdealid.set(rows[row].id);
    Getdealplayer.set(rows[row].online_members);
    GameSelection::loaddynamicscenebyname("DealRummy.trelo");
}

void DealRoundManager::LoadHomeScene() {
    GameSelection::loadscene();
}

void DealRoundManager::showtoastmessage(const QString& text) {
    CommonUtil::ShowToast(text);
}

// Sharing

QString InviteWithCode::invitation() const {
    // The two characters "/n" go as they are.
    return messageToShare + " " + rum.tableCode + "/nPlease download the game Via: " + deployment().BaseUrl;
}

void InviteWithCode::ShareText(const QString& text) {
    // The text goes out as it was given; a caller that wants the table code in it passes the
    // result of invitation().
    Device::Instance->share("Share via", text);
}
