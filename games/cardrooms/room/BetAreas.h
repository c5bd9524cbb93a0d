#pragma once

#include "core/Configuration.h"
#include "engine/Rows.h"

#include <QObject>

struct AreaRow {
    /// The bet code that the server knows the area by.
    QString code;
    QString title;
    /// "blue", "green" or "red".
    QString kind;
    /// Every bet on the area, simulated ones included, and the player's own.
    int total = 0;
    int own = 0;
    bool lit = false;
    RECORD(code, title, kind, total, own, lit)
};

/// A room's bet areas with their totals, and the round whose stakes they show.
class BetAreas : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    ROWS(AreaRow, rows)
    Q_PROPERTY(int ownTotal READ ownTotal NOTIFY changed)

public:
    /// `roundKey` is where the room keeps the id of the last round it saw open; a room without one tells
    /// rounds apart for as long as it is open.
    BetAreas(std::optional<StoredText> roundKey, QList<AreaRow> areas);

    /// The area of a bet code, or -1.
    int indexOf(const QString& code) const;
    /// At an open snapshot: the round that the room saw last keeps the player's stakes; a new one clears
    /// them and the totals. Gives whether the round is the same.
    bool ResetAmounts(const QString& roundId);
    void raise(int area, int amount);
    void addOwn(int area, int amount);
    /// Clears the totals on the table, and the player's stakes too when `stakes`.
    void zero(bool stakes);
    void light(const QSet<int>& areas);
    int ownTotal() const;
    bool staked() const { return ownTotal() > 0; }

signals:
    void changed();

private:
    std::optional<StoredText> roundKey_;
    QString lastRound_;
};
