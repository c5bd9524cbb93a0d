#pragma once

#include "engine/Behaviour.h"
#include "engine/Rows.h"
#include "wallet/withdraw/WithdrawManager.h"

/// The coins earned from referred players.
class LevelWiseReferHistory : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(bool, shown)
    SHOWN(bool, loadinganim)
    /// Each row: the referred player's id, name, coins and the date as sent.
    ROWS(WithdrawtransactionsUI, content)

public:
    Q_INVOKABLE void open();
    Q_INVOKABLE void close() { shown = false; }
    Q_INVOKABLE void LevelWiseRefer() { PostLWR(0); }
    void PostLWR(int level);

private:
    Task<> load(int level);

    Routine load_;
};
