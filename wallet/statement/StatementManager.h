#pragma once

#include "engine/Behaviour.h"
#include "engine/Rows.h"

/// One movement of the wallet, as the statement shows it.
struct StatementRow {
    QString number, source, source_id, current_wallet, amount;
    /// How the amount is coloured: "win" above 0, "loss" below, "even" at 0.
    QString kind;
    QString date;
    RECORD(number, source, source_id, current_wallet, amount, kind, date)
};

/// The wallet statement: every movement with its source, the signed amount and the balance after it.
class StatementManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(bool, shown)
    SHOWN(bool, loading)
    ROWS(StatementRow, statementobj)

public:
    Q_INVOKABLE void open();
    /// The rows go with the page.
    Q_INVOKABLE void close();

    /// "(+50)", "(-20.5)" or "(+0)", and its colour; nothing when the amount is not a number.
    static std::optional<std::pair<QString, QString>> signedAmount(const QString& amount);

private:
    Task<> load();

    Routine load_;
};
