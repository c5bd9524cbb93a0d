// Where tokens stand and how they stack, scores and rings, and the match as a table server tells it.
#include "games/ludo/LudoBoard.h"
#include "games/ludo/LudoNumberGsNewOffline.h"

#include <algorithm>

namespace {

/// Where each of n tokens on one cell stands (in board units from the cell's centre), its size and the
/// drawing order that it adds to the cell's.
struct Stack {
    QList<QPointF> offsets;
    double size;
    QList<int> orders;
};

// The entry for n tokens is at n - 1, up to seven tokens. Within an entry, offsets and orders must
// have the same length, as CockieManage reads both with one index.
const QList<Stack>& stacks() {
    static const QList<QPointF> four{{-20, 0}, {-7, 0}, {7, 0}, {20, 0}};
    static const QList<Stack> all{
        {{{0, 0}}, 1, {301}},
        {{{-10, 0}, {10, 0}}, 0.8, {301, 302}},
        {{{0, 0}, {-20, 0}, {20, 0}}, 0.7, {302, 303, 301}},
        {four, 0.6, {301, 302, 303, 304}},
        {four + QList<QPointF>{{0, -5}}, 0.5, {301, 302, 303, 304, 305}},
        {four + QList<QPointF>{{-10, -5}, {10, -5}}, 0.5, {301, 302, 303, 304, 305, 306}},
        {four + QList<QPointF>{{-15, -5}, {0, -5}, {15, -5}}, 0.5, {301, 302, 303, 304, 305, 306, 307}},
    };
    return all;
}

/// Board units in one grid cell, for the stacking offsets.
constexpr double cellUnits = 44;

} // namespace

// A table server's match

void LudoNumberGsNewOffline::showRoll(int seat, int value) {
    auto* view = places_[placeOf(seat)];
    view->rolling = true;
    emit played("dice");
    // The value waits until the roll ends, so the die does not show it early.
    after(timing.roll, [view, value] {
        view->rolling = false;
        view->diceValue = value;
    });
}

void LudoNumberGsNewOffline::restoreTokens(int seat, const QList<int>& cells) {
    const auto own = tokensOf(seat);
    for (int i = 0; i < own.size() && i < cells.size(); ++i) {
        auto* token = own[i];
        // Read before the index changes: the tokens left behind on this cell are spaced anew
        // below.
        const int left = cellOf(token);
        token->myLastBoxIndex = cells[i];
        // standingOn skips hidden tokens, so those at home never join a stack.
        token->hidden = cells[i] == LudoBoard::home;
        // The rising count gives tokens restored to one cell the stacking order of the list.
        token->arrival = ++arrivals_;
        CockieManage(left);
        // CockieManage does nothing for the yard, so place must set spot, size and order there.
        place(token);
        CockieManage(cellOf(token));
    }
}

void LudoNumberGsNewOffline::restoreTurn(int seat, double remaining) {
    receiver.userStartIndex = seat;
    const int at = placeOf(seat);
    for (auto* view : places_)
        view->active = view->place == at;
    // A remaining time of 75 s becomes 60, and a spent or negative one 0.1, so the ring always has
    // a length above zero.
    startRing(at, std::clamp(remaining, 0.1, 60.0));
    phase = Phase::Waiting;
    emit turnStarted();
}

void LudoNumberGsNewOffline::finishWith(const BattleFinish& result) {
    // A match that has already ended keeps its first result.
    if (!end())
        return;
    receiver.battleFinish = result;
    after(timing.result, [this] { BattleFinishBorad(); });
}

void LudoNumberGsNewOffline::hideSeat(int seat) {
    places_[placeOf(seat)]->seated = false;
    for (auto* token : tokensOf(seat))
        token->hidden = true;
}

// Scores and the board

void LudoNumberGsNewOffline::addScore(int seat, int change) {
    auto& scores = receiver.moveToken.data.updatedScore;
    // Seats outside the list are ignored. The change reaches the views when writeScores runs.
    if (seat >= 0 && seat < scores.size())
        scores[seat].score += change;
}

void LudoNumberGsNewOffline::writeScores() {
    for (const auto& entry : receiver.moveToken.data.updatedScore)
        places_[placeOf(entry.seatIndex)]->score = entry.score;
}

void LudoNumberGsNewOffline::startRing(int place, double seconds) {
    // Cancels the earlier ring's timers first, so that its end cannot hide the new ring, and
    // leaves one place at most with a ring.
    stopRings();
    auto* view = places_[place];
    view->TotalTime = seconds;
    view->ringShown = true;
    view->ringCount = view->ringCount + 1;
    // The tick begins at 70 % of the time: 7 s into a ring of 10 s.
    ringTimers_[0] = Clock::game().after(Seconds(seconds * 0.7), [this] { emit played("tick"); });
    ringTimers_[1] = Clock::game().after(Seconds(seconds), [this, view] {
        view->ringShown = false;
        emit played("tickStop");
    });
}

void LudoNumberGsNewOffline::stopRings() {
    for (auto& timer : ringTimers_)
        timer.cancel();
    for (auto* view : places_)
        view->ringShown = false;
    emit played("tickStop");
}

// Tokens of different places are compared by this id: index 13 of place 1 and index 0 of place 2
// both give 13. The -1 of the yard matches no cell in standingOn.
int LudoNumberGsNewOffline::cellOf(const CoockieMovementOffline* token) const {
    if (token->inYard())
        return -1;
    return LudoBoard::cellId(token->place, token->myLastBoxIndex);
}

QList<CoockieMovementOffline*> LudoNumberGsNewOffline::standingOn(int cellId) const {
    QList<CoockieMovementOffline*> there;
    if (cellId < 0)
        return there;
    for (auto* token : tokens_)
        if (token->seatIndex >= 0 && !token->hidden && cellOf(token) == cellId)
            there += token;
    // Ordered by arrival, the earliest token takes the first offset of the stack.
    std::ranges::sort(there, {}, &CoockieMovementOffline::arrival);
    return there;
}

void LudoNumberGsNewOffline::place(CoockieMovementOffline* token) {
    if (token->inYard()) {
        // The half cell turns cell coordinates into board positions: token 0 of place 0 has its
        // yard spot at (1.5, 12.5) and stands at (2, 13).
        token->spot = LudoBoard::yardSpot(token->place, token->cookieStaticIndex) + QPointF(0.5, 0.5);
        token->size = 1;
        token->order = 300;
        return;
    }
    token->spot = QPointF(LudoBoard::cellAt(token->place, token->myLastBoxIndex)) + QPointF(0.5, 0.5);
}

void LudoNumberGsNewOffline::CockieManage(int cellId) {
    const auto there = standingOn(cellId);
    // Beyond seven tokens there is no layout, and they keep the spots they have.
    if (there.isEmpty() || there.size() > stacks().size())
        return;
    const Stack& stack = stacks()[there.size() - 1];
    for (int i = 0; i < there.size(); ++i) {
        auto* token = there[i];
        const QPointF centre =
            QPointF(LudoBoard::cellAt(token->place, token->myLastBoxIndex)) + QPointF(0.5, 0.5);
        // Two tokens stand 10 / 44, about 0.23 of a cell, to either side of the centre.
        token->spot = centre + stack.offsets[i] / cellUnits;
        token->size = stack.size;
        token->order = stack.orders[i];
    }
}
