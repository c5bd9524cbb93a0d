/*
 * Keeps one running stake per bet space and turns the totals into chips and labels for QML to
 * draw. Stakes come in through ApplyBetFromManager and leave through takeBack, clear, clearAll or
 * a lost ResolveBet; all of them change the one map, and layers and totals are computed afresh
 * from it at each call. An emptied space stays in the map with its last bet, so a reader of the
 * map must go by total_bet and not by the presence of an entry.
 */
#include "games/roulette/FeltBets.h"

#include "engine/Log.h"
#include "games/roulette/BetSpaces.h"
#include "games/roulette/FeltLayout.h"

#include <QVariantMap>

#include <algorithm>

namespace {

/// Felt units: a chip's thickness.
constexpr double chipHeight = 6;

} // namespace

const QList<int>& FeltBets::chipValues() {
    static const QList<int> values{1, 5, 10, 50, 100, 500};
    return values;
}

// Works greedily from the largest chip down: 165 becomes 100, 50, 10, 5. The loop ends at six
// chips, which 3000, the limit of a space, just fills with 500s; 0 or less gives an empty list.
QList<int> FeltBets::chipsFor(int amount) {
    QList<int> chips;
    while (amount > 0 && chips.size() < tallest) {
        const int chip = roulette::largestChip(chipValues(), amount);
        if (chip == 0)
            break;
        chips.append(chip);
        amount -= chip;
    }
    return chips;
}

int FeltBets::totalOn(int code) const {
    const BetSpace* space = find(code);
    return space ? space->total_bet : 0;
}

const FeltBets::BetSpace* FeltBets::find(int code) const {
    const auto found = spaces_.find(code);
    return found == spaces_.end() ? nullptr : &found->second;
}

void FeltBets::ApplyBetFromManager(int code, int stake) {
    if (stake <= 0)
        return;
    BetSpace& space = spaces_[code];
    // betnum is 0 for a new or emptied space, so just the first stake is kept as lastBet: 50 and
    // then 10 leave it at 50.
    if (space.betnum == 0)
        space.lastBet = stake;
    space.total_bet += stake;
    ++space.betnum;
}

void FeltBets::takeBack(int code, int stake) {
    const auto found = spaces_.find(code);
    if (found == spaces_.end())
        return;
    BetSpace& space = found->second;
    space.total_bet = std::max(0, space.total_bet - stake);
    space.betnum = std::max(0, space.betnum - 1);
    // An emptied space counts as untouched, so the next stake becomes its lastBet.
    if (space.total_bet == 0)
        space.betnum = 0;
}

void FeltBets::clear(int code) {
    const auto found = spaces_.find(code);
    if (found != spaces_.end())
        found->second = {.lastBet = found->second.lastBet};
}

void FeltBets::clearAll() {
    for (auto& [code, space] : spaces_)
        space = {.lastBet = space.lastBet};
}

bool FeltBets::ResolveBet(int code, int pocket) {
    Log::info("Bet space clear");
    const roulette::SpaceRule* rule = roulette::spaceOf(code);
    // A code without a rule counts as lost too. A winning stake stays on the felt until something
    // else clears it.
    if (rule && rule->numbers.contains(pocket))
        return true;
    clear(code);
    return false;
}

QList<int> FeltBets::codes() const {
    QList<int> codes;
    for (const auto& [code, space] : spaces_)
        if (space.total_bet > 0)
            codes.append(code);
    return codes;
}

int FeltBets::sum() const {
    int sum = 0;
    for (const auto& [code, space] : spaces_)
        sum += space.total_bet;
    return sum;
}

QVariantList FeltBets::layers() const {
    QList<int> order = codes();
    // Painted from the far edge towards the player, so nearer stacks cover those behind them.
    std::ranges::sort(order, {}, [](int code) { return felt::chipPlace(code).y(); });
    QVariantList layers;
    for (const int code : order) {
        const QPointF place = felt::chipPlace(code);
        const QList<int> chips = chipsFor(totalOn(code));
        // Index 0 lies on the cloth at height 0 and the third chip at 12; the last one gets `top`.
        for (qsizetype index = 0; index < chips.size(); ++index)
            layers.append(QVariantMap{{"code", code},
                                      {"index", index},
                                      {"x", place.x()},
                                      {"y", place.y()},
                                      {"height", static_cast<double>(index) * chipHeight},
                                      {"value", chips[index]},
                                      {"top", index == chips.size() - 1}});
    }
    return layers;
}

QVariantList FeltBets::totals() const {
    QVariantList totals;
    for (const int code : codes()) {
        const QPointF place = felt::chipPlace(code);
        totals.append(
            QVariantMap{{"code", code},
                        {"x", place.x()},
                        {"y", place.y()},
                        {"height", static_cast<double>(chipsFor(totalOn(code)).size()) * chipHeight},
                        {"total", totalOn(code)},
                        // A lone chip shows its stake on its face.
                        {"labelled", chipsFor(totalOn(code)) != QList<int>{totalOn(code)}}});
    }
    return totals;
}
