#pragma once

#include "account/AccountRecords.h"
#include "engine/Behaviour.h"

/// The welcome bonus: one amount for each day of play. Its panel opens by itself once in a run when
/// there is something to collect, and from the lobby's button at any time.
class DailyRewards : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    SHOWN(bool, dailyrewardpanel)
    /// Each row: "day", "coin" and "collected".
    SHOWN(QVariantList, dailyrewardlist)
    SHOWN(bool, collecting)
    /// The row of today's bonus while it waits, or -1.
    SHOWN(int, nextDay, -1)

    /// Runs its first check of the run, if none has run yet. `refreshWallet` is the lobby's.
    void wake(std::function<void()> refreshWallet);

    Q_INVOKABLE void DailyRewardButton() { ShowRewards(true); }
    Q_INVOKABLE void Collect();
    Q_INVOKABLE void close() { dailyrewardpanel = false; }
    void ShowRewards(bool fromButton);

    WelcomBonusRoot bonus;

private:
    Task<> check(bool fromButton);
    Task<> collect();

    std::function<void()> refreshWallet_;
};
