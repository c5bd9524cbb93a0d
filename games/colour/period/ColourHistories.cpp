/*
 * Loads the table's histories and turns the server's records into display rows. A tab click or the
 * table itself starts a load, which runs as a coroutine, passes its reply through one of the
 * static row builders and puts the result into a list. The two tabs share one routine, while the
 * five-result strip and the bet details have their own, so these loads do not cancel each other.
 * Addresses depend on the family function, which must be set before the first load.
 */
#include "games/colour/period/ColourHistories.h"

#include "core/APIManager.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "games/colour/ColourRules.h"

namespace {

// Tests 5 before the odd numbers because it has two colours: 7 gives "green", 8 "red" and 0
// "red-violet". A negative value would also end as "red-violet", so fiveRows filters those out
// first.
QString fiveKind(const QString& number) {
    const int drawn = ColourRules::number(number);
    if (drawn == 5)
        return "green-violet";
    if (drawn > 0)
        return drawn % 2 ? "green" : "red";
    return "red-violet";
}

} // namespace

// With the family "ColorPrediction1Min" the call "GameHistory" becomes
// "api/ColorPrediction1Min/GameHistory". The family is asked at each call, so a load started after
// a change of period goes to the new one.
QString ColourHistories::address(const QString& call) const {
    const QByteArray path = ("api/" + (family ? family() : QString()) + "/" + call).toUtf8();
    return Configuration::administration(path.constData());
}

// Both tabs share list_, so switching also drops the other tab's load. A dropped load does not
// lower the loading flag itself; the new one raises it and lowers it when its request ends.
void ColourHistories::reload() {
    // Assigning the routine drops a load that is still on its way, so only the newest fills the list.
    list_ = gamehistorybool ? GameHistory() : MyHistory();
}

void ColourHistories::loadFive() {
    five_ = Fivecoingamehistory();
}

void ColourHistories::clickedmyhistory() {
    gamehistorybool = false;
    reload();
}

void ColourHistories::clickedgamehistory() {
    gamehistorybool = true;
    reload();
}

QList<PeriodBetRow> ColourHistories::myRows(const historyGameDataList& reply) {
    QList<PeriodBetRow> rows;
    for (const historyGameData& bet : reply.game_data.mid(0, shownRows)) {
        // Compared as text: exactly "0.00" is a loss. A bet of "10" then shows "-10", while
        // winnings of "19.60" show "+19.60".
        const bool won = bet.winning_amount != "0.00";
        rows += {.id = bet.id,
                 .period = bet.color_prediction_id,
                 .name = ColourRules::betName(bet.bet),
                 .colours = ColourRules::betColours(bet.bet),
                 .size = ColourRules::betSize(bet.bet),
                 .result = won ? "SUCCESS" : "FAILED",
                 .amount = won ? "+" + bet.winning_amount : "-" + bet.amount,
                 .paid = won};
    }
    return rows;
}

QList<PeriodRoundRow> ColourHistories::gameRows(const CPGameHistoryWinningData& reply) {
    QList<PeriodRoundRow> rows;
    for (const CPGameHistoryWinningEntry& round : reply.last_winning.mid(0, shownRows)) {
        // The sizes divide between 4, which is SMALL, and 5, which is BIG.
        rows += {round.id, round.winning, parseInt(round.winning).value_or(0) < 5 ? "SMALL" : "BIG",
                 ColourRules::colours(round.winning)};
    }
    return rows;
}

QList<PeriodFiveRow> ColourHistories::fiveRows(const CPGameHistoryWinningData& reply) {
    QList<PeriodFiveRow> rows;
    for (const CPGameHistoryWinningEntry& round : reply.last_winning) {
        // Counts the beads made and not the entries read, so a skipped entry is made up for by the
        // next one further down.
        if (rows.size() == shownFive)
            break;
        // Each bead is the picture of its number, so a round without a drawn number has none.
        if (const int drawn = ColourRules::number(round.winning); drawn >= 0)
            rows += {QString::number(drawn), fiveKind(round.winning)};
        else
            Log::error("Skipped a last result that is no drawn number: " + round.winning);
    }
    return rows;
}

QList<PeriodDetailRow> ColourHistories::detailRows(const BetIdDetails& bet, const QString& period) {
    const bool won = bet.winning_amount != "0.00";
    QString select = bet.bet;
    // A bet whose name is just its code keeps the code as it is; any other name is shown in lower
    // case.
    if (const QString name = ColourRules::betName(bet.bet); name != bet.bet)
        select = name.toLower();
    return {
        {"Bet ID", bet.id},
        {"Period", period},
        {"Contract money", bet.amount},
        {"Delivery", bet.user_amount},
        {"Fee", bet.comission_amount},
        {"Result", bet.winning},
        {"Status", won ? "Passed" : "Failed"},
        {"Amount", won ? bet.winning_amount : "-0.0"},
        {"Placed", bet.added_date},
        {"Select", select},
    };
}

Task<> ColourHistories::MyHistory() {
    // Emptied before the request, so rows of the previous period do not stand under the new one.
    // If the request fails, the list stays empty.
    mine.reset();
    loading = true;
    const auto reply = co_await attempt(
        APIManager::Instance->Post<historyGameDataList>(address("myHistory"), Configuration::player()));
    // Lowered before the reply is tested, so a failed request does not leave the list marked as
    // loading.
    loading = false;
    if (!reply) {
        Log::info("Error: " + reply.error);
        co_return;
    }
    Log::info("RES_Check + my history response: " + QString::number(reply->game_data.size()));
    for (const historyGameData& bet : reply->game_data.mid(0, shownRows))
        Log::info("Mgame ID " + bet.id);
    mine.reset(myRows(*reply));
}

Task<> ColourHistories::GameHistory() {
    // Only this tab's list is emptied; the rows of My History remain until their own next load.
    rounds.reset();
    loading = true;
    const auto reply = co_await attempt(APIManager::Instance->Post<CPGameHistoryWinningData>(
        address("GameHistory"), Configuration::player()));
    loading = false;
    if (!reply) {
        Log::info("Error: " + reply.error);
        co_return;
    }
    Log::info("RES_Check + Game history response: " + QString::number(reply->last_winning.size()));
    rounds.reset(gameRows(*reply));
}

// Unlike the two lists, the strip is not emptied first and does not touch loading, so the old
// beads stay until new ones arrive, or for good if the request fails.
Task<> ColourHistories::Fivecoingamehistory() {
    const auto reply = co_await attempt(APIManager::Instance->Post<CPGameHistoryWinningData>(
        address("GameHistory"), Configuration::player()));
    if (!reply) {
        Log::info("Error: " + reply.error);
        co_return;
    }
    Log::info("RES_Check + Game history response: " + QString::number(reply->last_winning.size()));
    five.refresh(fiveRows(*reply));
}

void ColourHistories::ShowDetails(int row) {
    // The list may have been emptied by a reload since the row was drawn.
    if (!mine.has(row))
        return;
    // The round is passed along from the row because the details reply has no member for it.
    details_ = DetailHistory(mine[row].id, mine[row].period);
}

// The player's token goes with the bet's id, so that a bet is shown only to its own player.
Task<> ColourHistories::DetailHistory(QString betId, QString period) {
    const auto reply = co_await attempt(APIManager::Instance->Post<BetRootObject>(
        address("get_bet_details"),
        {{"user_id", Configuration::GetId()}, {"bet_id", betId}, {"token", Configuration::GetToken()}}));
    if (!reply) {
        Log::info("Error: " + reply.error);
        co_return;
    }
    Log::info("RES_Check + history details: " + reply->message);
    // A reply can come without a bet; an empty id shows this, and the panel is then left as it
    // was.
    if (reply->bet_id_details.id.isEmpty()) {
        Log::warning("Skipped bet details without a bet: " + betId);
        co_return;
    }
    Log::info("obj.bet_id_details.bet" + reply->bet_id_details.bet);
    // The rows are filled before the panel is shown, so it does not open with those of an earlier
    // bet.
    details.reset(detailRows(reply->bet_id_details, period));
    detailsShown = true;
}
