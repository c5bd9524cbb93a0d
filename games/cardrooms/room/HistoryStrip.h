#pragma once

#include "engine/Log.h"
#include "engine/Rows.h"

#include <QObject>

struct HistoryRow {
    /// What the strip writes, such as "A" or "8-12", and the colour of its bead; a slot that shows no
    /// round yet has neither.
    QString text;
    QString kind;
    /// A picture that the bead shows in place of the text, for a room whose results are drawn.
    QString picture;
    RECORD(text, kind, picture)
};

/// The beads of past rounds along a room's header, newest first.
class HistoryStrip : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    ROWS(HistoryRow, rows)

public:
    static constexpr int shownRounds = 13;

    /// Turns each past winning code into the bead of its slot. A code that `bead` does not know is logged
    /// and leaves its slot as it was, empty if it had no bead, so the later rounds keep their places.
    void show(const QStringList& winning,
              const std::function<std::optional<HistoryRow>(const QString&)>& bead) {
        QList<HistoryRow> beads;
        for (const QString& code : winning.first(std::min<qsizetype>(winning.size(), shownRounds))) {
            if (auto row = bead(code)) {
                beads += *row;
                continue;
            }
            Log::warning("RES_Check + a past winning that the room does not know: " + code);
            beads += rows.has(beads.size()) ? rows[beads.size()] : HistoryRow{};
        }
        rows.refresh(beads);
    }
};
