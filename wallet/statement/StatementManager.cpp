/*
 * Fetches the wallet statement each time the page opens and turns its movements into numbered
 * rows. Opening empties the list first, so a failed or empty reply leaves no rows from before, and
 * closing stops the request and empties it again.
 */
#include "wallet/statement/StatementManager.h"

#include "core/APIManager.h"
#include "core/PageDate.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "wallet/WalletAddresses.h"
#include "wallet/WalletRecords.h"

using namespace WalletReplies;

void StatementManager::open() {
    shown = true;
    statementobj.reset();
    Log::info("Loading statements...");
    load_ = load();
}

void StatementManager::close() {
    load_.stop();
    // A stopped load never reaches its own reset of this flag, so it is cleared here.
    loading = false;
    shown = false;
    statementobj.reset();
}

Task<> StatementManager::load() {
    loading = true;
    const auto reply = co_await attempt(
        APIManager::Instance->Post<StatementOutputs>(Configuration::statement, Configuration::player()));
    loading = false;
    if (!reply) {
        Log::error("Failed to fetch statements: " + reply.error);
        co_return;
    }
    if (!reply->statement || reply->statement->isEmpty()) {
        Log::warning("No statements available.");
        co_return;
    }
    QList<StatementRow> rows;
    for (const Statement& movement : *reply->statement) {
        const auto amount = signedAmount(movement.amount);
        // The first movement that does not read ends the list: if the third of five is bad, the
        // first two are shown and the rest are left out.
        if (!amount || !parseServerTime(movement.added_date).isValid()) {
            Log::error("Failed to fetch statements: a movement does not read\n" + movement.id + ' ' +
                       movement.amount + ' ' + movement.added_date);
            break;
        }
        rows += {QString::number(rows.size() + 1), movement.source, movement.source_id,
                 movement.current_wallet,          amount->first,   amount->second,
                 pageDate(movement.added_date)};
    }
    statementobj.reset(rows);
}

std::optional<std::pair<QString, QString>> StatementManager::signedAmount(const QString& amount) {
    const auto value = parseNumber(amount);
    if (!value)
        return std::nullopt;
    const float shown = float(*value);
    // Negative numbers bring their own minus, so only the plus is added. Sign and kind both come
    // from the single-precision value, so they agree: "50" gives "(+50)" and "win", "0" gives
    // "(+0)" and "even".
    const QString text = shown >= 0 ? "(+" + floatText(shown) + ')' : '(' + floatText(shown) + ')';
    return std::pair{text, shown > 0 ? QString("win") : shown < 0 ? QString("loss") : QString("even")};
}
