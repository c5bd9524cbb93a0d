/*
 * Runs a Ludo match as a chain of turns driven by delays and coroutines. seatPlayers lays the
 * board, GameTimerStart counts down and asks the receiver for the first turn, and UserTurnStart
 * prepares the die for the seat. A roll leads through DiceAnimationStart to TurnChange, which
 * passes the turn, moves a token or waits for a tap. TokenMove starts Movement, settle applies
 * captures and endings, and ChangeUserTurn or ChangeTurnSeatIndex decides who plays next. The
 * phase is the shared gate: taps count in Waiting and Choosing, and Finished stops late callbacks.
 * In a remote match, turn starts and settled moves just return to Waiting.
 */
#include "games/ludo/LudoNumberGsNewOffline.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "games/ludo/LudoBoard.h"

#include <algorithm>

// Tokens are appended with rising indexes inside each place. tokensOf keeps that order, and settle
// relies on it when it picks a captured token by position.
LudoNumberGsNewOffline::LudoNumberGsNewOffline() {
    for (int place = 0; place < LudoBoard::places; ++place) {
        places_ += new LudoNumberPlayerControlOffline(place, this);
        for (int index = 0; index < 4; ++index)
            tokens_ += new CoockieMovementOffline(-1, place, index, this);
    }
}

// The added player count keeps the remainder from going negative: with four players and own seat
// 3, seat 1 gives -2, then 2, so it sits at place 2. maxPlayer is the divisor and must not be
// zero.
int LudoNumberGsNewOffline::placeOf(int seat) const {
    const int players = receiver.maxPlayer;
    // The own seat sits at place 0 and the others follow round the board.
    const int around = ((seat - ownSeat) % players + players) % players;
    // Two players face each other, so the other seat takes place 2 and places 1 and 3 stay empty.
    if (players == 2)
        return around == 1 ? 2 : 0;
    return std::clamp(around, 0, 3);
}

// In a remote match no seat counts as human, not even the own one, which makes rollTapped and
// OnPointerDown ignore taps there.
bool LudoNumberGsNewOffline::isHuman(int seat) const {
    return !remote && (seat == 0 || receiver.passAndPlay);
}

QList<CoockieMovementOffline*> LudoNumberGsNewOffline::tokensOf(int seat) const {
    QList<CoockieMovementOffline*> own;
    for (auto* token : tokens_)
        if (token->seatIndex == seat)
            own += token;
    return own;
}

// A seat outside the list reads as a default record, because QList::value does not fail on a bad
// index.
int LudoNumberGsNewOffline::scoreOf(int seat) const {
    return receiver.moveToken.data.updatedScore.value(seat).score;
}

// Expects maxPlayer, ownSeat, mode and the join record to be set already, since placeOf and the
// token layout depend on them.
void LudoNumberGsNewOffline::seatPlayers() {
    // Pending routines and the clock stop first, so that a delayed step of the previous match
    // cannot change the board laid out below.
    stopRoutines();
    receiver.stopRoutines();
    stopRings();
    clock_.cancel();
    settledOnce_ = false;
    winnerId = -1;
    isTie = false;
    isCukiKillNumberMode = false;
    tieBreakShown = false;
    resultShown = false;
    extraMove = false;
    // The local "DICE" table shows its whole clock from the opening and counts once the start countdown is
    // over; a table server shows it when it starts it.
    const bool clockShown = receiver.mode == LudoMode::Dice && !remote;
    clockText = clockShown ? clockOf(int(timing.dicePlay.count())) : QString();
    const auto& data = receiver.joinTableResponse.data;
    const bool classic = receiver.mode == LudoMode::Classic;

    // One entry per seat in seat order, so that a seat number is also its index in the list.
    auto& scores = receiver.moveToken.data.updatedScore;
    scores.clear();
    for (int seat = 0; seat < receiver.maxPlayer; ++seat)
        scores += SeatScore{seat, 0};

    for (auto* view : places_) {
        view->seated = false;
        view->SeatIndex = -1;
        view->active = false;
        view->ringShown = false;
        view->rolling = false;
        view->dieEnabled = false;
        view->diceValue = 0;
        view->sixes = 0;
        view->score = 0;
    }
    // A seat outside the player count is skipped, and its place stays unseated with hidden tokens.
    for (const PlayerInfoData& player : data.playerInfo) {
        const int seat = player.playerSeatIndex;
        if (seat < 0 || seat >= receiver.maxPlayer)
            continue;
        auto* view = places_[placeOf(seat)];
        view->seated = true;
        view->SeatIndex = seat;
        view->userName = player.username;
        view->userId = player.userId;
        // A table server does not say who is a bot, so only the local table tags them.
        view->bot = !remote && !isHuman(seat);
    }
    // Runs after the players are seated, because each token takes its seat and visibility from its
    // place. Classic tokens begin in the yard, those of the other modes on path index 0.
    for (auto* token : tokens_) {
        const auto* view = places_[token->place];
        token->seatIndex = view->seated ? view->SeatIndex.value() : -1;
        token->myLastBoxIndex = classic ? LudoBoard::yard : 0;
        token->highlighted = false;
        token->hidden = !view->seated;
        token->isSafeMode = false;
        token->arrival = ++arrivals_;
        place(token);
    }
    // The cells are handled once all tokens have been placed, so none is worked out from a
    // half-finished layout.
    for (int id = 0; id < 80; ++id)
        CockieManage(id);

    numbers = receiver.mode == LudoMode::Number ? data.playerMoves : QList<int>();
    numberCurrent = -1;
    movesLeft = receiver.userTurnStart.data.movesLeft;
    prize = receiver.winAmt;
}

// The start

void LudoNumberGsNewOffline::GameTimerStart(int seconds) {
    // Nothing to count means that no turn is started here either.
    if (seconds <= 0) {
        countdown = 0;
        return;
    }
    phase = Phase::Countdown;
    countdown = seconds;
    // The object is passed as a parameter and not captured: the lambda is a temporary, and its
    // captures would be gone when the coroutine resumes after a delay. A start of 3 shows 3, 2, 1
    // and then clears, which takes three ticks.
    start([](LudoNumberGsNewOffline* self) -> Task<> {
        while (self->countdown > 1) {
            co_await delay(self->timing.countdownTick);
            self->countdown = self->countdown - 1;
        }
        co_await delay(self->timing.countdownTick);
        self->countdown = 0;
        if (self->receiver.mode == LudoMode::Dice)
            self->MainTimer(self->timing.dicePlay.count());
        // The seat must be written before StartUserTurn is called, and the opening turn belongs to
        // seat 0.
        self->receiver.userTurnStart.data.startTurnSeatIndex = 0;
        self->receiver.StartUserTurn();
    }(this));
}

QString LudoNumberGsNewOffline::clockOf(int seconds) {
    return QString::asprintf("%02d:%02d", seconds / 60, seconds % 60);
}

// The first tick comes after 0.1 s and the later ones a second apart. With 300 the label reads
// 05:00, drops to 04:59 almost at once and reaches zero after about 299.1 s.
void LudoNumberGsNewOffline::MainTimer(double seconds) {
    configTime = seconds;
    clockText = clockOf(int(configTime));
    clock_ = Clock::game().after(0.1s, [this] { tickClock(); });
}

void LudoNumberGsNewOffline::tickClock() {
    configTime -= 1;
    // The text is held at zero, since a fractional time such as 0.5 goes to -0.5 on its last tick.
    clockText = clockOf(std::max(0, int(configTime)));
    if (configTime <= 0) {
        clock_.cancel();
        CheckWinner();
        return;
    }
    clock_ = Clock::game().after(1s, [this] { tickClock(); });
}

// A turn

void LudoNumberGsNewOffline::UserTurnStart(const UserTimeStart& turn) {
    if (phase == Phase::Finished)
        return;
    const int seat = turn.data.startTurnSeatIndex;
    const int at = placeOf(seat);
    for (auto* view : places_) {
        view->active = view->place == at;
        // The playing seat keeps its six markers, so a run of sixes stays visible through its
        // extra turns; the other places lose theirs.
        view->sixes = view->place == at ? view->sixes.value() : 0;
        if (view->place != at)
            view->dieEnabled = false;
    }
    const bool number = receiver.mode == LudoMode::Number;
    startRing(at, number ? turnTimer : 10);
    movesLeft = turn.data.movesLeft;
    emit turnStarted();
    if (seat == 0) {
        emit played("turn");
        emit ownTurn();
    }
    // The table server sends the roll and the move, so no die is enabled and no decision is
    // scheduled.
    if (remote) {
        phase = Phase::Waiting;
        return;
    }
    if (number) {
        // An extra turn leaves the strip's entry where it is.
        if (seat == 0 && !turn.data.isExtraTurn)
            numberCurrent = receiver.userTurnCount;
        // The value comes with the turn, so this mode has no roll and goes straight to the
        // decision after a pause.
        places_[at]->diceValue = turn.data.diceValue;
        phase = Phase::Deciding;
        after(timing.numberDecision, [this] {
            highlightMovable();
            TurnChange();
        });
    } else if (!isHuman(seat)) {
        phase = Phase::Waiting;
        BotTurnDiceAnimation();
    } else {
        phase = Phase::Waiting;
        places_[at]->dieEnabled = true;
    }
}

void LudoNumberGsNewOffline::BotTurnDiceAnimation() {
    static const int timeArray[] = {1, 2};
    // The bot waits one or two seconds, picked at random, before it rolls.
    after(Seconds(Random::Instance->pick(timeArray)), [this] { receiver.DiceAnimationStart(); });
}

void LudoNumberGsNewOffline::rollTapped(int place) {
    const int seat = currentSeat();
    // A tap counts just while the turn waits for a roll, on the current seat's own die and for a
    // human seat. In the number mode the value is given, so there is nothing to roll.
    if (phase != Phase::Waiting || place != placeOf(seat) || !isHuman(seat) ||
        receiver.mode == LudoMode::Number)
        return;
    receiver.DiceAnimationStart();
}

// The rules read the roll from receiver.diceValue, which must be set before this call; the
// parameter is not used.
void LudoNumberGsNewOffline::DiceAnimationStart(int diceValue, int seatIndex) {
    if (phase == Phase::Finished)
        return;
    auto* view = places_[placeOf(seatIndex)];
    const int sixes = receiver.sixCount;
    view->sixes = sixes >= 1 && sixes <= 3 ? sixes : 0;
    // A third six in a row forfeits the roll: the turn passes on without a move. Sixes one and two
    // go on to the normal decision.
    if (sixes >= 3) {
        after(0.5s, [view] { view->sixes = 0; });
        ChangeTurnSeatIndex();
        return;
    }
    Q_UNUSED(diceValue)
    highlightMovable();
    phase = Phase::Deciding;
    after(timing.decision, [this] { TurnChange(); });
}

// The tokens on the path that can use the whole roll. One that is two steps short of home cannot
// use a 3, and one already home drops out because any roll would overshoot. Yard tokens are left
// out even on a 6; TurnChange deals with those first.
QList<CoockieMovementOffline*> LudoNumberGsNewOffline::candidates() const {
    const int value = receiver.diceValue;
    QList<CoockieMovementOffline*> found;
    for (auto* token : tokensOf(currentSeat()))
        if (!token->inYard() && token->myLastBoxIndex + value <= LudoBoard::home)
            found += token;
    return found;
}

bool LudoNumberGsNewOffline::CheckPossibleTokenMove() const {
    const auto own = tokensOf(currentSeat());
    return std::ranges::any_of(
        own, [this](auto* token) { return token->TokenRemainingBoxCount(receiver.diceValue); });
}

// Home in this name means the yard, not the end of the path: inYard is tested and LudoBoard::home
// is not. A seat without tokens also gives true.
bool LudoNumberGsNewOffline::CheckAllCookieAtHome() const {
    const auto own = tokensOf(currentSeat());
    return std::ranges::all_of(own, [](auto* token) { return token->inYard(); });
}

// True for one or more tokens in the yard, not for exactly one.
bool LudoNumberGsNewOffline::CheckOneCookieAtHome() const {
    const auto own = tokensOf(currentSeat());
    return std::ranges::any_of(own, [](auto* token) { return token->inYard(); });
}

void LudoNumberGsNewOffline::highlightMovable() {
    const int value = receiver.diceValue;
    // A yard token lights up on a 6 alone, and the others when the roll fits their remaining path.
    // OnPointerDown accepts highlighted tokens only, so this also sets which taps are legal.
    for (auto* token : tokensOf(currentSeat()))
        token->highlighted = token->inYard() ? value == 6 : token->TokenRemainingBoxCount(value);
}

void LudoNumberGsNewOffline::clearHighlights() {
    for (auto* token : tokens_)
        token->highlighted = false;
}

// Decides what a finished roll leads to. The order of the tests matters: the yard cases come
// before candidates(), which does not see yard tokens and would report no move on a 6 that can
// bring one out.
void LudoNumberGsNewOffline::TurnChange() {
    if (phase == Phase::Finished)
        return;
    const int value = receiver.diceValue;
    const int seat = currentSeat();
    if (receiver.mode == LudoMode::Classic && CheckAllCookieAtHome() && value != 6)
        return ChangeTurnSeatIndex();
    if (!isHuman(seat)) {
        if (receiver.sixCount == 3)
            return ChangeTurnSeatIndex();
        return BotMoveToken();
    }
    if (!CheckPossibleTokenMove() && !CheckAllCookieAtHome() && value != 6)
        return ChangeTurnSeatIndex();
    // With a 6 and a token in the yard the player is asked, even if a single path token could move
    // as well.
    if (value == 6 && CheckOneCookieAtHome()) {
        Log::info("Auto move not possible");
        phase = Phase::Choosing;
        return;
    }
    const auto movable = candidates();
    // A single legal move is played without waiting for a tap.
    if (movable.size() == 1) {
        movable.first()->highlighted = false;
        return MoveToken(movable.first());
    }
    // Reached, for example, on a 6 when no token is in the yard and none has six steps left.
    if (movable.isEmpty())
        return ChangeTurnSeatIndex();
    phase = Phase::Choosing;
}

void LudoNumberGsNewOffline::BotMoveToken() {
    // On a 6 a bot brings out its first yard token before it considers any token on the path.
    if (receiver.diceValue == 6) {
        for (auto* token : tokensOf(currentSeat()))
            if (token->inYard())
                return MoveToken(token);
    }
    BotTokenMovement();
}

void LudoNumberGsNewOffline::BotTokenMovement() {
    QList<CoockieMovementOffline*> choices;
    // Unlike candidates(), tokens at home are excluded explicitly here.
    for (auto* token : tokensOf(currentSeat()))
        if (!token->inYard() && token->myLastBoxIndex != LudoBoard::home &&
            token->TokenRemainingBoxCount(receiver.diceValue))
            choices += token;
    if (choices.isEmpty())
        return ChangeTurnSeatIndex();
    MoveToken(Random::Instance->pick(choices));
}

void LudoNumberGsNewOffline::OnPointerDown(CoockieMovementOffline* token) {
    // The highlight stands for the rules, the phase for the moment: a tap during a walk or on
    // another seat's token has no effect.
    if (!token || phase != Phase::Choosing || !token->highlighted || token->seatIndex != currentSeat() ||
        !isHuman(currentSeat()))
        return;
    MoveToken(token);
}

void LudoNumberGsNewOffline::MoveToken(CoockieMovementOffline* token) {
    // One move per roll: the phase leaves Choosing before anything else can tap.
    phase = Phase::Moving;
    // The choice is handed over through the receiver's move record, which TokenMove reads back, so
    // both fields must be set before the call.
    receiver.moveToken.data.movementValue = receiver.diceValue;
    receiver.moveToken.data.tokenMove = token->cookieStaticIndex;
    TokenMove();
}

void LudoNumberGsNewOffline::TokenMove() {
    const auto& data = receiver.moveToken.data;
    const int seat = currentSeat();
    const auto own = tokensOf(seat);
    auto found =
        std::ranges::find_if(own, [&](auto* token) { return token->cookieStaticIndex == data.tokenMove; });
    // settle resets both fields to -1 after a local move, so a stale record ends here and passes
    // the turn.
    if (found == own.end() || data.movementValue < 1) {
        Log::warning("Skipped a move of an unknown token");
        return ChangeTurnSeatIndex();
    }
    CoockieMovementOffline* token = *found;
    phase = Phase::Moving;
    // In a remote match the scores are not counted here.
    if (!remote)
        addScore(seat, data.movementValue);
    // Leaving the yard takes one step whatever the roll, though the score has already received the
    // full value: a 6 adds 6 points and moves one cell.
    const int steps = token->inYard() ? 1 : data.movementValue;
    clearHighlights();
    writeScores();
    start(Movement(token, steps));
}

// Walks cell by cell and stops at home even if steps are left over.
Task<> LudoNumberGsNewOffline::Movement(CoockieMovementOffline* token, int steps) {
    tokenMovement = true;
    for (int step = 0; step < steps && token->myLastBoxIndex < LudoBoard::home; ++step) {
        // The old cell must be read before the index changes, because it is handled again once the
        // token has left it.
        const int left = cellOf(token);
        token->myLastBoxIndex = token->myLastBoxIndex + 1;
        // The counter only grows, so the token that moved last carries the highest arrival number.
        token->arrival = ++arrivals_;
        token->stepCount = token->stepCount + 1;
        CockieManage(left);
        place(token);
        CockieManage(cellOf(token));
        emit played("step");
        co_await delay(timing.movedelay);
    }
    co_await settle(token);
}

Task<> LudoNumberGsNewOffline::settle(CoockieMovementOffline* mover) {
    const int index = mover->myLastBoxIndex;
    if (LudoBoard::isStar(mover->place, index))
        emit played("safe");
    if (index == LudoBoard::home) {
        // ChangeUserTurn reads this flag and grants another turn.
        isTokenReachHome = true;
        mover->hidden = true;
        emit played("home");
    }
    // The pause and a captured token's walk run side by side. From index 40 the walk takes about
    // 0.4 s and hides within the 0.5 s pause; from 55 it takes about 0.55 s and sets the length
    // itself.
    std::vector<Task<>> waits;
    waits.push_back(delay(timing.settle));
    if (remote) {
        // The server names the captured token; a name that fits no token is skipped.
        const auto& data = receiver.moveToken.data;
        const auto victims = tokensOf(data.capturedSeatIndex);
        if (data.isCapturedToken && data.capturedTokenIndex >= 0 &&
            data.capturedTokenIndex < victims.size()) {
            emit played("kill");
            waits.push_back(KillMove(victims[data.capturedTokenIndex]));
        }
        co_await together(std::move(waits));
        tokenMovement = false;
        phase = Phase::Waiting;
        co_return;
    }
    // CoockieKill must come before KillMove, as the victim loses its current path index in points
    // and the walk counts that index down.
    if (auto* victim = CheckTokenKill(mover)) {
        CoockieKill(mover, victim);
        waits.push_back(KillMove(victim));
    }
    co_await together(std::move(waits));

    auto& data = receiver.moveToken.data;
    // The capture flag is left alone here because ChangeUserTurn still needs it.
    data.tokenMove = data.movementValue = -1;
    tokenMovement = false;
    // The number mode does not end by tokens reaching home; it ends when the moves run out.
    if (receiver.mode != LudoMode::Number && CheckFinishBattle()) {
        winnerId = currentSeat();
        // end() lets the first ending through, so the result is not produced twice if the clock
        // runs out as well.
        if (end())
            BattleFinishUserData();
        co_return;
    }
    if (receiver.mode == LudoMode::Number && receiver.isMovesOver) {
        Log::info("WINNER");
        CheckWinner();
        co_return;
    }
    ChangeUserTurn();
}

// Returns the token to capture, or null, and updates the mover's safe flag on the way. Two tokens
// of one seat make the cell safe for everyone on it, including when the pair is the mover's own.
CoockieMovementOffline* LudoNumberGsNewOffline::CheckTokenKill(CoockieMovementOffline* mover) {
    const int cell = cellOf(mover);
    const auto there = standingOn(cell);
    QHash<int, int> perSeat;
    for (auto* token : there)
        ++perSeat[token->seatIndex];
    const bool safe = LudoBoard::isStar(mover->place, mover->myLastBoxIndex) ||
                      std::ranges::any_of(perSeat, [](int count) { return count >= 2; });
    mover->isSafeMode = safe;
    if (safe || mover->myLastBoxIndex == LudoBoard::home)
        return nullptr;
    for (auto* token : there)
        if (token->seatIndex != mover->seatIndex)
            return token;
    return nullptr;
}

// A victim on index 23 costs its seat 23 points, while the mover's seat gains 5 on top of the
// roll.
void LudoNumberGsNewOffline::CoockieKill(CoockieMovementOffline* mover, CoockieMovementOffline* victim) {
    auto& data = receiver.moveToken.data;
    data.isCapturedToken = true;
    data.capturedSeatIndex = victim->seatIndex;
    data.capturedTokenIndex = victim->cookieStaticIndex;
    addScore(mover->seatIndex, 5);
    addScore(victim->seatIndex, -victim->myLastBoxIndex);
    writeScores();
    emit played("kill");
}

Task<> LudoNumberGsNewOffline::KillMove(CoockieMovementOffline* token) {
    // The victim goes back along its path to index 0, which is where it stays in the modes without
    // a yard.
    while (token->myLastBoxIndex > 0) {
        const int left = cellOf(token);
        token->myLastBoxIndex = token->myLastBoxIndex - 1;
        token->arrival = ++arrivals_;
        CockieManage(left);
        place(token);
        CockieManage(cellOf(token));
        co_await delay(timing.killStep);
    }
    // Classic takes it one stage further, from index 0 into the yard, so it needs another 6 to
    // come out.
    if (receiver.mode == LudoMode::Classic) {
        const int left = cellOf(token);
        token->myLastBoxIndex = LudoBoard::yard;
        CockieManage(left);
        place(token);
    }
}

void LudoNumberGsNewOffline::ChangeUserTurn() {
    const bool number = receiver.mode == LudoMode::Number;
    const bool earned = receiver.moveToken.data.isCapturedToken || isTokenReachHome;
    // A capture or a token reaching home earns another turn in each mode, a 6 only where dice are
    // rolled. The turn record's seat is not touched, so the same seat plays again, and sixCount is
    // kept so that a third six can be recognised.
    if (earned || (!number && receiver.diceValue == 6)) {
        isCukiKillNumberMode = number;
        extraMove = true;
        phase = Phase::Deciding;
        after(timing.extraTurn, [this] { receiver.StartUserTurn(); });
        return;
    }
    ChangeTurnSeatIndex();
}

void LudoNumberGsNewOffline::ChangeTurnSeatIndex() {
    if (phase == Phase::Finished)
        return;
    // The run of sixes belongs to one seat and must not carry over to the next.
    receiver.sixCount = 0;
    receiver.sixValueCount = 0;
    clearHighlights();
    // The last seat of the last round may have had no move to make.
    if (receiver.mode == LudoMode::Number && receiver.isMovesOver)
        return CheckWinner();
    // The next seat goes into the turn record. currentSeat() reads another field, so it must be
    // called before StartUserTurn.
    receiver.userTurnStart.data.startTurnSeatIndex = ChangeIndex(currentSeat());
    receiver.StartUserTurn();
}

int LudoNumberGsNewOffline::ChangeIndex(int seat) const {
    // With four players seat 3 is followed by seat 0.
    return (seat + 1) % receiver.maxPlayer;
}
