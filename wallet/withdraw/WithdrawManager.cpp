/*
 * Runs the withdrawal page: it loads the plans, sends a request for a plan or a typed amount, and
 * lists earlier requests. Both kinds of request go through withdraw, which holds the sending flag
 * that the two Apply methods test first. The wallet figures are copies read from Configuration, so
 * they change only when setFigures runs. A failed fetch leaves the rows shown before in place.
 */
#include "wallet/withdraw/WithdrawManager.h"

#include "account/lobby/Profile.h"
#include "core/APIManager.h"
#include "core/PageDate.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Toasts.h"
#include "wallet/WalletAddresses.h"
#include "wallet/WalletRecords.h"

using namespace WalletReplies;

void WithdrawManager::open() {
    custominput = "";
    shown = true;
    redeem_ = ShowRedeem();
    setFigures();
    SetDefault();
}

void WithdrawManager::setFigures() {
    total = Configuration::GetWallet();
    bonus = Configuration::GetBonus();
    winning_wallet = Configuration::GetWinning();
    unutilized_wallet = Configuration::GetUnutilized();
}

Task<> WithdrawManager::ShowRedeem() {
    Log::info("RES_Check + API-Call + ShowWithdrawAPI");
    const auto reply = co_await attempt(
        APIManager::Instance->Post<Redeem_Outputs>(Configuration::redeemList, Configuration::player()));
    if (!reply)
        co_return;
    QList<RedeemRow> rows;
    // Each plan goes on top of those before it, so the last of the reply leads.
    for (const WalletReplies::List& plan : reply->List)
        rows.prepend({plan.id, plan.amount});
    // Set only after a reply, so a failed request does not claim that there are no plans.
    no_redeem_data = rows.isEmpty();
    instantiatedredeemLogs.reset(rows);
}

void WithdrawManager::ApplyWithdraw(const QString& id) {
    if (sending)
        return;
    Log::info("RES_Check + API-Call + WithdrawAPI");
    start(withdraw(Configuration::withdraw,
                   Configuration::player({{"mobile", ""}, {"redeem_id", id}, {"type", setOption}}), true));
}

void WithdrawManager::ApplyCustomWithdraw() {
    if (sending)
        return;
    // An empty field gets its own message. Text that does not read counts as 0 in the next check,
    // so "abc", "0" and "-5" share the second one.
    if (custominput.value().isEmpty())
        return Toasts::Instance->show("Please enter amount", 3s);
    // The server judges the minimum and the balance; nothing is to be asked for that is no amount at all.
    if (parseInt(custominput).value_or(0) <= 0)
        return Toasts::Instance->show("Please enter a number greater than 0", 3s);
    start(withdraw(Configuration::withdrawCustom,
                   Configuration::player({{"amount", custominput}, {"type", setOption}}), false));
}

// The arguments are taken by value because the coroutine's frame must keep them across the wait.
Task<> WithdrawManager::withdraw(QString address, Fields fields, bool refreshLabels) {
    sending = true;
    const auto reply = co_await attempt(APIManager::Instance->Post<messageprint>(address, fields));
    sending = false;
    if (!reply)
        co_return;
    Toasts::Instance->show(reply->message, 3s);
    // The page closes on any reply, even a refusal; only a request that got no reply leaves it
    // open.
    shown = false;
    if (reply->code != Success)
        co_return;
    // The QPointer is null when no Profile was set or when it has been destroyed since.
    if (lobby_)
        lobby_->UpdateWalletButton();
    // Only plan requests ask for this; the figures are read again 0.2 seconds later, not at once.
    if (refreshLabels)
        after(0.2s, [this] { setFigures(); });
}

void WithdrawManager::ShowTransactions() {
    tab = 1;
    logs_ = HandleLogs();
}

Task<> WithdrawManager::HandleLogs() {
    Log::info("RES_Check + API-Call + Withdraw");
    loading = true;
    const auto reply = co_await attempt(APIManager::Instance->Post<WithDrawalLogsOutputs>(
        Configuration::withdrawalLog, Configuration::player()));
    loading = false;
    if (!reply)
        co_return;
    QList<WithdrawtransactionsUI> rows;
    // The first entry whose time does not read ends the list: with a bad second entry out of
    // three, one row remains.
    for (const Datum& entry : reply->data) {
        if (!parseServerTime(entry.created_date).isValid()) {
            Log::error("Not a server time, the list ends here: " + entry.created_date);
            break;
        }
        rows += {QString::number(rows.size() + 1), entry.coin, stateOf(entry.status),
                 pageDate(entry.created_date)};
    }
    no_data = rows.isEmpty();
    instantiatedLogs.reset(rows);
}

QString WithdrawManager::stateOf(const QString& status) {
    // Any status other than "0" and "1" reads as "Reject", an empty one included.
    return status == "0" ? "Pending" : status == "1" ? "Approve" : "Reject";
}
