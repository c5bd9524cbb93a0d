/*
 * Loads the referral earnings of one level into the list. The page's two entry points both ask for
 * level 0, and PostLWR() takes any other.
 */
#include "wallet/statement/LevelWiseReferHistory.h"

#include "core/APIManager.h"
#include "engine/Log.h"
#include "wallet/WalletAddresses.h"
#include "wallet/WalletRecords.h"

using namespace WalletReplies;

void LevelWiseReferHistory::open() {
    shown = true;
    PostLWR(0);
}

void LevelWiseReferHistory::PostLWR(int level) {
    load_ = load(level);
}

Task<> LevelWiseReferHistory::load(int level) {
    loadinganim = true;
    const auto reply = co_await attempt(APIManager::Instance->Post<WalletReplies::LevelWiseRefer>(
        Configuration::referLevel, Configuration::player({{"level", QString::number(level)}})));
    loadinganim = false;
    // The list is replaced only at the end, so after a failure the former rows stay.
    if (!reply) {
        Log::error("Error: " + reply.error);
        co_return;
    }
    Log::info("RES_Value + Level Wise: " + reply->message);
    QList<WithdrawtransactionsUI> rows;
    // Fields are filled by position, so their order must match WithdrawtransactionsUI.
    for (const Refferearnlog& entry : reply->refferearnlog)
        rows += {entry.referred_user_id, entry.name, entry.coin, entry.added_date};
    content.reset(rows);
}
