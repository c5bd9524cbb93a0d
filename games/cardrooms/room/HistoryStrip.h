#pragma once

#include "engine/Rows.h"

#include <QObject>

struct HistoryRow {
    /// What the strip writes, such as "A" or "8-12", and the colour of its bead.
    QString text;
    QString kind;
    RECORD(text, kind)
};

/// The beads of past rounds along a room's header, newest first.
class HistoryStrip : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    ROWS(HistoryRow, rows)

public:
    static constexpr int shownRounds = 13;

    /// Turns each past winning code into a bead; codes that `bead` does not know leave no bead.
    void show(const QStringList& winning,
              const std::function<std::optional<HistoryRow>(const QString&)>& bead) {
        QList<HistoryRow> beads;
        for (const QString& code : winning) {
            if (beads.size() == shownRounds)
                break;
            if (auto row = bead(code))
                beads += *row;
        }
        rows.refresh(beads);
    }
};
