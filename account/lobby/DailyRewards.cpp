#include "account/lobby/DailyRewards.h"

#include "account/Addresses.h"
#include "account/SpriteManager.h"
#include "core/APIManager.h"
#include "core/AudioManager.h"
#include "core/LoaderUtil.h"
#include "engine/Log.h"

void DailyRewards::wake(std::function<void()> refreshWallet) {
    refreshWallet_ = std::move(refreshWallet);
    if (!std::exchange(SpriteManager::Instance->rewardsShown, true))
        ShowRewards(false);
}

void DailyRewards::ShowRewards(bool fromButton) {
    start(check(fromButton));
}

Task<> DailyRewards::check(bool fromButton) {
    bonus = co_await APIManager::Instance->Post<WelcomBonusRoot>(Configuration::welcomeBonus,
                                                                 Configuration::player());
    const qsizetype days = bonus.welcome_bonus.size();
    Log::info("RES_check + collected days " + QString::number(bonus.collected_days) + " of " +
              QString::number(days));
    if (bonus.code != Success) {
        if (fromButton)
            LoaderUtil::Instance->ShowToast(bonus.message);
        co_return;
    }
    if (days < bonus.collected_days) {
        nextDay = -1;
        dailyrewardpanel = true;
        co_return;
    }
    const bool done = bonus.today_collected != "0" || bonus.collected_days == days;
    if (!fromButton && done)
        co_return;

    // One row for each day the server names, however many there are.
    QVariantList rows;
    for (qsizetype day = 0; day < days; ++day) {
        rows += QVariantMap{{"day", QString::number(day + 1)},
                            {"coin", bonus.welcome_bonus[day].coin},
                            {"collected", day < bonus.collected_days}};
    }
    dailyrewardlist = rows;
    nextDay = done ? -1 : bonus.collected_days;
    Log::info("RES_check + Open daily rewards");
    dailyrewardpanel = true;
}

void DailyRewards::Collect() {
    if (!collecting)
        start(collect());
}

Task<> DailyRewards::collect() {
    collecting = true;
    const auto reply = co_await attempt(APIManager::Instance->Post<messageprint>(
        Configuration::collectWelcomeBonus, Configuration::player()));
    collecting = false;
    if (!reply)
        co_return;
    LoaderUtil::Instance->ShowToast(reply->message);
    if (reply->code == Success)
        AudioManager::Instance->PlayMultipleCoinDrop();
    if (refreshWallet_)
        refreshWallet_();
    dailyrewardpanel = false;
}
