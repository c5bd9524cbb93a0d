#pragma once

#include "account/lobby/Profile.h"
#include "engine/Behaviour.h"
#include "engine/Rows.h"

#include <QPointer>

/// One withdrawal plan.
struct RedeemRow {
    QString id, amount;
    RECORD(id, amount)
};

/// One withdrawal request of the log.
struct WithdrawtransactionsUI {
    QString sr_no, coin, status, added_date;
    RECORD(sr_no, coin, status, added_date)
};

/// The withdrawal page: the four wallet figures, fixed amounts and a custom one, paid out to the bank or
/// the crypto wallet, and the log of requests. Limits and approval are the server's.
class WithdrawManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(bool, shown)
    /// 0 the withdraw tab, 1 the log.
    SHOWN(int, tab)
    ROWS(RedeemRow, instantiatedredeemLogs)
    SHOWN(bool, no_redeem_data)
    ROWS(WithdrawtransactionsUI, instantiatedLogs)
    SHOWN(bool, no_data)
    SHOWN(bool, loading)
    EDITED(QString, custominput)
    SHOWN(QString, total)
    SHOWN(QString, bonus)
    SHOWN(QString, winning_wallet)
    SHOWN(QString, unutilized_wallet)
    /// "0" to the bank, "1" to the crypto wallet.
    SHOWN(QString, setOption, "0")
    SHOWN(bool, sending)
    /// The lobby's `Profile`, whose wallet an accepted request refreshes.
    Q_PROPERTY(QObject* lobby READ lobby WRITE setLobby)

public:
    Q_INVOKABLE void open();
    Q_INVOKABLE void close() { shown = false; }
    Q_INVOKABLE void SetWithdrawlOption(int option) { setOption = option == 0 ? "0" : "1"; }
    Q_INVOKABLE void ApplyWithdraw(const QString& id);
    Q_INVOKABLE void ApplyCustomWithdraw();
    Q_INVOKABLE void ShowTransactions();
    Q_INVOKABLE void ShowWithdraw() { tab = 0; }

    static QString stateOf(const QString& status);

    QObject* lobby() const { return lobby_; }
    void setLobby(QObject* lobby) { lobby_ = qobject_cast<Profile*>(lobby); }

private:
    /// Back on the withdraw tab.
    void SetDefault() { tab = 0; }
    Task<> ShowRedeem();
    Task<> withdraw(QString address, Fields fields, bool refreshLabels);
    Task<> HandleLogs();
    void setFigures();

    QPointer<Profile> lobby_;
    Routine redeem_, logs_;
};
