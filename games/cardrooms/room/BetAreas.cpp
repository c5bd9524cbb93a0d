/*
 * Keeps the totals, own stakes and lights of a room's bet areas as rows, and decides when a new
 * round clears them. Row edits reach listeners through changed(), and edits to an unknown area,
 * such as the -1 from indexOf, are ignored.
 */
#include "games/cardrooms/room/BetAreas.h"

#include "engine/Log.h"

BetAreas::BetAreas(std::optional<StoredText> roundKey, QList<AreaRow> areas) : roundKey_(roundKey) {
    rows.reset(std::move(areas));
    // ownTotal is summed from the rows on demand, so any row change has to announce it.
    connect(&rows, &QAbstractItemModel::dataChanged, this, &BetAreas::changed);
}

int BetAreas::indexOf(const QString& code) const {
    for (int area = 0; area < rows.size(); ++area) {
        if (rows[area].code == code)
            return area;
    }
    return -1;
}

bool BetAreas::ResetAmounts(const QString& roundId) {
    // Compared before the new id is stored below. With a stored key, reopening the room during
    // round 41 still counts as the same round.
    const bool same = (roundKey_ ? (*roundKey_)() : lastRound_) == roundId;
    Log::info(QString("My Amount ") + (same ? "true" : "false"));
    if (!same)
        zero(true);
    if (roundKey_)
        roundKey_->set(roundId);
    lastRound_ = roundId;
    return same;
}

void BetAreas::raise(int area, int amount) {
    if (rows.has(area))
        rows.edit(area, [&](AreaRow& row) { row.total += amount; });
}

void BetAreas::addOwn(int area, int amount) {
    if (rows.has(area))
        rows.edit(area, [&](AreaRow& row) { row.own += amount; });
}

void BetAreas::zero(bool stakes) {
    for (int area = 0; area < rows.size(); ++area) {
        rows.edit(area, [&](AreaRow& row) {
            row.total = 0;
            if (stakes)
                row.own = 0;
        });
    }
}

void BetAreas::light(const QSet<int>& areas) {
    for (int area = 0; area < rows.size(); ++area) {
        // Edits only rows whose light changes, which spares listeners needless notices.
        if (rows[area].lit != areas.contains(area))
            rows.edit(area, [&](AreaRow& row) { row.lit = areas.contains(area); });
    }
}

int BetAreas::ownTotal() const {
    int total = 0;
    for (const AreaRow& row : rows)
        total += row.own;
    return total;
}
