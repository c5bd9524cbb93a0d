#pragma once

#include "engine/Behaviour.h"
#include "engine/Rows.h"

#include <QImage>

/// A poker room as its row shows it.
struct PokerListRow {
    QString city;
    QString bet;
    QString blind;
    QImage image;
    RECORD(city, bet, blind, image)
};

/// The poker list ("pokertable"): one row per room, each opening the table with its blind. A 205 reply
/// means that the player still sits at a table, which opens again.
class PokerTableListing : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    ROWS(PokerListRow, rows)
    SHOWN(bool, loading, false)

public:
    void Start() override { ClickPocker(); }

    Q_INVOKABLE void ClickPocker();
    Q_INVOKABLE void Pokerscene(const QString& blind);
    /// The row's button.
    Q_INVOKABLE void openRow(int row) {
        if (rows.has(row))
            Pokerscene(rows[row].blind);
    }
    Q_INVOKABLE void Close();

private:
    Task<> request();

    Routine request_;
    std::list<Routine> fetching_;
};
