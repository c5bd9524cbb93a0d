/*
 * Keeps a watch-only view of a Teen Patti table in step with the server. Start() registers the
 * handlers and then opens the link; once connected it asks for a table, and the reply supplies the
 * table id that pull() needs. A trigger fetches the whole status and rebuilds the seats and their
 * timers, while a timer event only advances the timers. Both paths end in refresh(), which copies
 * the timers into the rows.
 */
#include "games/cardtables/teenpatti/TPSocketManager.h"

#include "core/CommonUtil.h"
#include "engine/Log.h"
#include "engine/Numbers.h"

using namespace Configuration;

TPSocketManager::TPSocketManager() : link_("/teenpatti", api("game/status"), TableLink::Reconnection::On) {}

TPSocketManager::~TPSocketManager() = default;

void TPSocketManager::Start() {
    name = GetName();
    wallet = CommonUtil::GetFormattedWallet();
    link_.on<ApiResponse>("get-table", [this](ApiResponse reply) {
        if (reply.code == 406) {
            // There is nothing to leave: the toast says why the table is refused.
            CommonUtil::ShowToast(reply.message);
            return;
        }
        if (!reply.table_data.isEmpty())
            tableID_ = reply.table_data.first().table_id;
    });
    // Text other than "call_status" is taken as the game's id and kept for the status request;
    // either way the table is fetched again.
    link_.on("trigger", [this](const QString& text) {
        if (text != "call_status")
            gameID_ = text;
        pulling_ = pull();
    });
    link_.on("timer", [this](const QString& text) {
        const auto seconds = parseInt(text);
        if (!seconds) {
            Log::warning("RES_Check + skipped a timer that is no number: " + text);
            return;
        }
        // Kept as well as passed on, because the next pull() makes new timers and starts the turn
        // from this value.
        chaaltimer_ = *seconds;
        for (const auto& timer : timers_)
            timer->update(*seconds);
        refresh();
    });
    connect(&link_, &TableLink::connected, this, [this] {
        Log::info("RES_Check + connected to /teenpatti");
        link_.send("get-table", TPTableData{GetId(), GetToken(), Gettpboot()});
    });
    connect(&link_, &TableLink::disconnected, this,
            [] { Log::info("RES_Check + disconnected from /teenpatti"); });
    link_.open();
}

Task<> TPSocketManager::pull() {
    const QByteArray body = co_await link_.status(tableID_, gameID_);
    const auto status = json::read<TPGameResponseData>(body);
    if (!status) {
        Log::error("RES_Check + skipped a malformed status: " + QString::fromUtf8(body.left(200)));
        co_return;
    }
    QList<TPWatchRow> rows;
    // Rows and timers are rebuilt in the same loop, with empty seats left out of both, so one
    // index fits both lists. refresh() depends on that.
    timers_.clear();
    for (const TPUserData& user : status->table_users) {
        if (user.user_id == "0" || user.user_id.isEmpty())
            continue;
        rows += TPWatchRow{user.user_id, user.name, CommonUtil::GetFormattedWallet(user.wallet)};
        timers_.push_back(std::make_unique<TPChaalSlider>());
        timers_.back()->id = user.user_id;
        timers_.back()->setTurn(status->game_status == 1 && user.user_id == status->chaal, chaaltimer_);
    }
    seats.reset(rows);
    refresh();
}

void TPSocketManager::refresh() {
    // Both sizes are checked so that a tick cannot index past the shorter list. A value of -1
    // marks a bar that is not shown.
    for (int at = 0; at < seats.size() && at < static_cast<int>(timers_.size()); ++at)
        seats.edit(at, [&](TPWatchRow& row) {
            row.turn = timers_[at]->ischaal;
            row.value = timers_[at]->shown ? timers_[at]->value : -1;
        });
}
