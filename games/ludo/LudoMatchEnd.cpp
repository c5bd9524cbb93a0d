// The end of a match: all home, or the best score with its tie-break, then the result and the chips.
#include "engine/Log.h"
#include "games/ludo/LudoNumberGsNewOffline.h"

#include <QVariantMap>

#include <algorithm>

bool LudoNumberGsNewOffline::CheckFinishBattle() const {
    const auto own = tokensOf(currentSeat());
    // all_of is true for an empty list, so a seat without tokens must be ruled out first.
    return !own.isEmpty() &&
           std::ranges::all_of(own, [](auto* token) { return token->myLastBoxIndex == LudoBoard::home; });
}

// The gate to the finished phase: the first call gets true, and CheckWinner and finishWith stop on
// false. It also stops pending routines, so callers must schedule the result after this call, not
// before.
bool LudoNumberGsNewOffline::end() {
    if (phase == Phase::Finished)
        return false;
    phase = Phase::Finished;
    clock_.cancel();
    stopRings();
    stopRoutines();
    receiver.stopRoutines();
    clearHighlights();
    extraMove = false;
    for (auto* view : places_) {
        view->active = false;
        view->dieEnabled = false;
        view->rolling = false;
        view->sixes = 0;
    }
    return true;
}

void LudoNumberGsNewOffline::CheckWinner() {
    if (!end())
        return;
    QList<int> seats;
    // Starts at the lowest int, so that negative scores also compare correctly.
    maxScore = std::numeric_limits<int>::min();
    for (int seat = 0; seat < receiver.maxPlayer; ++seat)
        maxScore = std::max(maxScore, places_[placeOf(seat)]->score.value());
    // Scores of 40, 56, 56 and 12 collect seats 1 and 2, which then go to the tie-break.
    for (int seat = 0; seat < receiver.maxPlayer; ++seat)
        if (places_[placeOf(seat)]->score.value() == maxScore)
            seats += seat;
    duplicateCount = static_cast<int>(seats.size());
    if (duplicateCount > 1) {
        TieBreaker(seats);
        // The result waits while the tie-break shows: 25 s with four players, 10 s otherwise.
        after(receiver.maxPlayer == 4 ? 25s : 10s, [this] { BattleFinishUserData(); });
        return;
    }
    winnerId = seats.value(0, 0);
    BattleFinishUserData();
}

void LudoNumberGsNewOffline::TieBreaker(const QList<int>& seats) {
    auto& data = receiver.tieBreaker.data;
    data.userData.clear();
    QVariantList lines;
    for (int seat : seats) {
        const auto own = tokensOf(seat);
        const CoockieMovementOffline* furthest = own.value(0);
        // With >= the later of two equally advanced tokens is taken.
        for (auto* token : own)
            if (token->myLastBoxIndex >= furthest->myLastBoxIndex)
                furthest = token;
        // A seat without tokens counts as standing on cell 0.
        const int cell = furthest ? furthest->myLastBoxIndex.value() : 0;
        data.userData += TieUserData{seat, cell, furthest ? furthest->cookieStaticIndex.value() : 0};
    }
    // Every tied seat takes part: a single furthest token wins, an equal lead is a tie.
    int best = std::numeric_limits<int>::min();
    for (const auto& entry : data.userData)
        best = std::max(best, entry.furthestToken);
    QList<int> leaders;
    for (const auto& entry : data.userData)
        if (entry.furthestToken == best)
            leaders += entry.seatIndex;
    // Furthest cells 30 and 42 leave one leader, who wins; 42 and 42 leave two, so winnerId
    // becomes -1.
    isTie = leaders.size() != 1;
    winnerId = isTie ? -1 : leaders.first();
    data.winnerIndex = winnerId;
    // A line starts at cell 0 at the lowest, and its "after" is the number of lines already added:
    // 0, 1, 2.
    for (const auto& entry : data.userData)
        lines += QVariantMap{{"place", placeOf(entry.seatIndex)},
                             {"from", std::max(entry.furthestToken, 0)},
                             {"leader", !isTie && entry.seatIndex == winnerId},
                             {"after", lines.size()}};
    tieBreakLines = lines;
    tieBreakShown = true;
    tieBreakText = isTie ? QString("TIE") : places_[placeOf(winnerId)]->userName.value() + " GETS +5 POINTS";
}

void LudoNumberGsNewOffline::BattleFinishUserData() {
    auto& players = receiver.battleFinish.data.payload.players;
    players.clear();
    for (int seat = 0; seat < receiver.maxPlayer; ++seat) {
        // Seat 0 is the player; the others are named by seat, from Com.1 on.
        const QString name = seat == 0 ? receiver.playerName : "Com." + QString::number(seat);
        players += AvtarData{QString::number(seat), name, seat, seat == 0, QString(), scoreOf(seat), 0, {}};
    }
    if (isTie)
        SetWinTypeForTie();
    else
        SetWinType(winnerId);
    tieBreakShown = false;
    after(timing.result, [this] { BattleFinishBorad(); });
}

// Works on the rows that BattleFinishUserData has just filled, so it must run after them. A seat
// that matches no row leaves everyone with a loss.
void LudoNumberGsNewOffline::SetWinType(int seat) {
    for (auto& player : receiver.battleFinish.data.payload.players) {
        const bool won = player.seatIndex == seat;
        player.winType = won ? "win" : "loss";
        player.winAmount = won ? receiver.winAmt : 0;
    }
}

// The pot is divided by the number of seats in the match, not of tied seats, and the division
// drops the remainder: 100 over 3 seats gives 33 each.
void LudoNumberGsNewOffline::SetWinTypeForTie() {
    // Whole chips: a tie refunds each seat its fee.
    const int share = receiver.winAmt / receiver.maxPlayer;
    for (auto& player : receiver.battleFinish.data.payload.players) {
        player.winType = "tie";
        player.winAmount = share;
    }
}

void LudoNumberGsNewOffline::BattleFinishBorad() {
    // Both the local end and a server's result lead here; the flag lets only the first call
    // through, so the chips cannot be settled twice.
    if (std::exchange(settledOnce_, true))
        return;
    QVariantList rows;
    for (const auto& player : receiver.battleFinish.data.payload.players)
        rows += QVariantMap{{"name", player.username},
                            {"score", player.score},
                            {"amount", QString::number(player.winAmount, 'f', 0)},
                            {"winType", player.winType},
                            {"own", player.seatIndex == ownSeat}};
    results = rows;
    const auto& players = receiver.battleFinish.data.payload.players;
    const auto mine = std::ranges::find(players, ownSeat, &AvtarData::seatIndex);
    // Without an own row the result panel stays closed and nothing is settled.
    if (mine == players.end()) {
        Log::warning("The result names no row for this seat");
        return;
    }
    const auto& own = *mine;
    ownResult = own.winType;
    resultShown = true;
    // A tie also plays the "lose" effect.
    emit played(own.winType == "win" ? "win" : "lose");
    // Pass-and-play and table-server matches pass on 0 chips, but settled still receives the win
    // type.
    const int chips = receiver.passAndPlay || remote ? 0 : int(own.winAmount);
    if (settled)
        settled(own.winType, chips);
}
