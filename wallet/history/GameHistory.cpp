/*
 * Brings the differently shaped histories of the games into one table of four columns. The list of
 * tabs pairs each game's path with a loader, which posts the call and passes every entry of the
 * reply through a column function, giving four texts in a fixed order. A click empties the table
 * and starts `request`, which awaits the tab's loader and hands the entries to `rowsOf`. The
 * running request is held in `request_`, so that the next click can stop it.
 */
#include "wallet/history/GameHistory.h"

#include "core/APIManager.h"
#include "core/PageDate.h"
#include "engine/Log.h"
#include "wallet/history/HistoryRecords.h"

using namespace WalletReplies;
using Entry = std::array<QString, 4>;

namespace {

// How each reply's entries fill the columns: the second column, then the amount credited and the
// commission in brackets, then the time.
template <class Row>
Entry bet(const Row& row) {
    // The order is a contract with `rowsOf`, which unpacks by position. A row type fits here only
    // if it has these four member names; one that spells them differently needs a function of its
    // own, like those below.
    return {row.amount, row.user_amount, row.comission_amount, row.added_date};
}

// These rows have no `user_amount`, so `winning_amount` takes the credited place and
// `admin_commission` the brackets.
Entry teenPatti(const TeenPattiGameLog& row) {
    return {row.invest, row.winning_amount, row.admin_commission, row.added_date};
}

// The second column carries the game's id instead of a stake, which is why this tab's header is
// "Game ID" and not "Bet".
Entry pointRummy(const PointRummyGameLogEntry& row) {
    return {row.game_id, row.user_amount, row.comission_amount, row.added_date};
}

// Differs from `pointRummy` only in the member `commission_amount`, which the other rows spell
// with one "m".
Entry poolRummy(const PoolGameLogEntry& row) {
    return {row.game_id, row.user_amount, row.commission_amount, row.added_date};
}

// The list and the column function are template arguments rather than captures, so each instance
// is a plain function and fits the pointer `Tab::load`. The path is taken by value because the
// coroutine needs it to outlive the caller's expression. Entries are copied whatever the reply's
// code is; `request` judges the code.
template <class Reply, auto list, auto column>
Task<GameHistory::Loaded> fetch(QString path) {
    const auto reply = co_await APIManager::Instance->Post<Reply>(path, Configuration::player());
    GameHistory::Loaded loaded{.code = reply.code, .entries = {}};
    for (const auto& row : reply.*list)
        loaded.entries += column(row);
    co_return loaded;
}

// The short form for replies whose list is the member `GameLog` and whose rows suit `bet`. The row
// type comes from the list itself: `room<ABGameLogData>` uses `bet<ABGameLogEntry>`.
template <class Reply>
constexpr auto room = fetch<Reply, &Reply::GameLog, &bet<typename decltype(Reply::GameLog)::value_type>>;

using namespace Configuration;

} // namespace

// Built on the first call and kept for the rest of the program. The names are the keys that
// `m_allChild` and `ClickButton` use, and the first row is the one that `open` falls back on, so
// its place matters. Two tabs may share a path, as the two colour prediction games do, but each
// needs its own name.
const QList<GameHistory::Tab>& GameHistory::tabs() {
    static const QList<Tab> all = {
        {"Aviator", "Bet", api("User/aviator_myHistory"), "Aviator",
         fetch<AvaitorGameHistoryDataList, &AvaitorGameHistoryDataList::game_data,
               &bet<AviatorgamehistorGameData>>},
        {"teen_patti", "Bet", api("User/teenpatti_gamelog_history"), "Teen Patti",
         fetch<TPRootObject, &TPRootObject::TeenPattiGameLog, &teenPatti>},
        {"andar_bahar", "Bet", api("User/wallet_history"), "Andar Bahar", room<ABGameLogData>},
        {"andar_bahar_plus", "Bet", api("User/wallet_history_andar_bahar_plus"), "Andar Bahar Plus",
         room<ABGameLogData>},
        {"car_roulette", "Bet", api("User/wallet_history_car_roulette"), "Car Roulette", room<ABGameLogData>},
        {"head_tails", "Bet", api("User/wallet_history_head_tail"), "Head & Tail", room<HTGameDataHistory>},
        {"seven_up_down", "Bet", api("User/wallet_history_seven_up"), "Seven Up Down", room<sevenRootObject>},
        {"dragon_tiger", "Bet", api("User/wallet_history_dragon"), "Dragon vs Tiger", room<DNTRootObject>},
        {"animal_roulette", "Bet", api("User/wallet_history_animal_roulette"), "Animal Roulette",
         room<AnimalRouletteGameLogResponse>},
        {"bacarate", "Bet", api("User/wallet_history_baccarat"), "Baccarat", room<BaccaratGameLogResponse>},
        {"jackpot_teen_patti", "Bet", api("User/wallet_history_jackpot"), "Jackpot Teen Patti",
         room<BaccaratGameLogResponse>},
        {"red_vs_black", "Bet", api("User/wallet_history_red_black"), "Red & Black",
         room<BaccaratGameLogResponse>},
        {"color_prediction", "Bet", api("User/wallet_history_color_prediction"), "Color Prediction",
         room<ColorPredictionGameLogResponse>},
        {"color_prediction_vertical", "Bet", api("User/wallet_history_color_prediction"),
         "Color Prediction Vertical", room<ColorPredictionGameLogResponse>},
        {"jhandi_munda", "Bet", api("User/jhandiMunda_gamelog_history"), "Jhandi Munda",
         fetch<JhandiMundaLogResponse, &JhandiMundaLogResponse::JhandiMundalog, &bet<JhandiMundaLogEntry>>},
        {"roulette", "Bet", api("User/wallet_history_roulette"), "Roulette", room<RouletteGameHis>},
        {"poker", "Bet", api("User/poker_gamelog_history"), "Poker",
         fetch<PokerLogResponse, &PokerLogResponse::Pokerlog, &bet<PokerLogEntry>>},
        {"point_rummy", "Game ID", api("User/rummy_gamelog_history"), "Point Rummy",
         fetch<PointRummyGameLogResponse, &PointRummyGameLogResponse::RummyGameLog, &pointRummy>},
        {"pool_rummy", "Table ID", api("User/wallet_history_rummy_pool"), "Pool Rummy",
         fetch<PoolGameLogResponse, &PoolGameLogResponse::GameLog, &poolRummy>},
        {"deal_rummy", "Table ID", api("User/wallet_history_rummy_deal"), "Deal Rummy",
         fetch<PoolGameLogResponse, &PoolGameLogResponse::GameLog, &poolRummy>},
    };
    return all;
}

GameHistory::GameHistory() {
    // Both bindings follow `m_allChild`, so the strip's labels and the mark stay in step when the
    // list of games changes.
    titles.setBinding([this] {
        QStringList shown;
        for (const QString& name : m_allChild.value())
            shown += titleOf(name);
        return shown;
    });
    // `indexOf` gives -1 for a key that is not in the list, so no tab is marked then.
    selectedIndex.setBinding([this] { return int(m_allChild.value().indexOf(selected.value())); });
}

// A key without a row in `tabs` is its own label, so the strip still has one text for each key and
// its indexes still match `m_allChild`.
QString GameHistory::titleOf(const QString& tab) {
    for (const Tab& row : tabs()) {
        if (tab == row.name)
            return row.title;
    }
    return tab;
}

void GameHistory::open() {
    shown = true;
    // `exchange` returns the old value, so only the first call gets past this line.
    if (std::exchange(opened_, true))
        return;
    const QStringList names = m_allChild;
    if (names.contains("Aviator"))
        ClickButton("Aviator");
    else
        request_ = request(tabs().first());
}

// Everything that belongs to the game before is cleared ahead of the search, so an unknown key
// leaves an empty table and not another game's rows.
void GameHistory::ClickButton(const QString& tab) {
    GameTitle = "";
    ColorPreTime = tab == "color_prediction_vertical";
    // The stopped request no longer reaches its own `loading = false`, so the flag is lowered here
    // by hand.
    request_.stop();
    loading = false;
    myhistoryobjects.reset();
    selected = tab;
    for (const Tab& row : tabs()) {
        if (tab == row.name) {
            bettext = row.header;
            request_ = request(row);
            return;
        }
    }
    // Reached by a key that no row has, such as the empty text that `clickTab` passes for an index
    // outside the list.
    Log::info("Working Game Name::" + tab);
}

Task<> GameHistory::request(Tab tab) {
    GameTitle = tab.title;
    loading = true;
    const auto reply = co_await attempt(tab.load(tab.path));
    // Lowered before the reply is examined, so that every way out below leaves the spinner off.
    loading = false;
    if (!reply)
        co_return;
    // `tab.name` is a bare character pointer; without the wrapper `==` would compare addresses and
    // not the text.
    const bool roulette = QLatin1String(tab.name) == "roulette";
    if (roulette) {
        Log::info("Gamelog Count" + QString::number(reply->entries.size()));
        Log::info("Code" + QString::number(reply->code));
    }
    if (reply->code != Success) {
        NodataPenal = true;
        co_return;
    }
    if (reply->entries.isEmpty()) {
        if (roulette)
            Log::info("Gamelog Count Code 200" + QString::number(reply->entries.size()));
        myhistoryobjects.reset();
        co_return;
    }
    NodataPenal = false;
    myhistoryobjects.reset(rowsOf(reply->entries));
    if (roulette)
        Log::info("Myhistoryobjects.Count:" + QString::number(myhistoryobjects.size()));
}

// The number is counted from the rows already made, starting at 1. If the second of three entries
// has an unreadable time, the result is the first row alone, and the third is not looked at.
QList<GameHistoryRow> GameHistory::rowsOf(const QList<Entry>& entries) {
    QList<GameHistoryRow> rows;
    for (const auto& [stake, credited, commission, time] : entries) {
        if (!parseServerTime(time).isValid()) {
            Log::error("Not a server time, the list ends here: " + time);
            break;
        }
        // With "190" credited and a commission of "10", the third column reads "190 (10)".
        rows += {QString::number(rows.size() + 1), stake, credited + " (" + commission + ")", pageDate(time)};
    }
    return rows;
}
