/*
 * Plays the table server's part for a local match, filling the records a server would send and
 * calling the engine with them. PlayerJoinData must come first, since it sets the mode, seats and
 * move lists. StartUserTurn then draws a value into userTurnStart before handing that record to
 * the engine, and DiceAnimationStart later reveals the value already drawn. Number mode plays its
 * ordinary turns from prepared lists; otherwise diceNumber and sixValueCount steer random draws.
 */
#include "games/ludo/SocketNumberEventReceiverOffline.h"

#include "engine/Random.h"
#include "games/ludo/LudoNumberGsNewOffline.h"

const QStringList SocketNumberEventReceiverOffline::player1Names{"Zeno", "Nova", "Bolt", "Rex"};
const QStringList SocketNumberEventReceiverOffline::player2Names{"Vega", "Lark", "Echo", "Lux"};
const QStringList SocketNumberEventReceiverOffline::player3Names{"Jax", "Neo", "Quinn", "Zed"};
const QStringList SocketNumberEventReceiverOffline::player4Names{"Cyra", "Vex", "Ash", "Kai"};

void SocketNumberEventReceiverOffline::PlayerJoinData(const Match& match) {
    mode = match.mode;
    passAndPlay = match.passAndPlay;
    playerName = match.playerName;
    // Any count other than 4, 3 included, becomes 2. With a fee of 10, four players give a winAmt
    // of 40; pass and play makes both 0.
    maxPlayer = match.players == 4 ? 4 : 2;
    entryFee = passAndPlay ? 0 : match.entryFee;
    winAmt = entryFee * maxPlayer;
    diceNumber.clear();
    sixCount = sixValueCount = 0;
    userTurnCount = 0;
    isMovesOver = false;
    userTurnStart = {};
    moveToken = {};
    tieBreaker = {};
    battleFinish = {};

    auto& data = joinTableResponse.data;
    data.playerMoves.clear();
    if (mode == LudoMode::Number) {
        selfPlayerMovesList.clear();
        for (int i = 0; i < Ludo::numberMoves; ++i)
            selfPlayerMovesList += GenerateList();
        // Each list is a reshuffle of the same values, so every seat's list has the same total.
        botMovesList = shuffled(selfPlayerMovesList);
        botMovesList1 = shuffled(selfPlayerMovesList);
        botMovesList2 = shuffled(selfPlayerMovesList);
        data.playerMoves = selfPlayerMovesList;
        userTurnStart.data.movesLeft = Ludo::numberMoves;
    }

    const QString picture; // the default picture of the board
    data.playerInfo = {{0, "0", playerName, picture}, {1, "1", GetRandomName(player1Names), picture}};
    if (maxPlayer == 4)
        data.playerInfo +=
            {{2, "2", GetRandomName(player2Names), picture}, {3, "3", GetRandomName(player3Names), picture}};
    data.maxPlayerCount = maxPlayer;
    engine_.seatPlayers();
    userTurnStart.data.startTurnSeatIndex = 0;
    engine_.GameTimerStart(5);
}

void SocketNumberEventReceiverOffline::StartUserTurn() {
    engine_.extraMove = false;
    isExtraTurn = false;
    userStartIndex = userTurnStart.data.startTurnSeatIndex;
    DiceValueGenerate();
    diceValue = userTurnStart.data.diceValue;
    moveNumberAlltime = userTurnStart.data.movesLeft;
    isExtraTurn = userTurnStart.data.isExtraTurn;
    engine_.UserTurnStart(userTurnStart);
}

void SocketNumberEventReceiverOffline::DiceValueGenerate() {
    auto& data = userTurnStart.data;
    if (mode == LudoMode::Number) {
        generateNumberValue();
    } else {
        // Ten values without a six force one; ten with a six repeat the last value.
        if (diceNumber.size() >= 10) {
            if (!diceNumber.contains(6))
                data.diceValue = 6;
            // The value added below starts the new list, so nine more draws fill it before the
            // next check.
            diceNumber.clear();
        } else {
            // range() excludes its upper end: once a six has been counted here, draws run from 1
            // to 5 until sixValueCount is back at 0.
            data.diceValue = sixValueCount == 0 ? GenerateList() : Random::Instance->range(1, 6);
            if (data.diceValue == 6)
                ++sixValueCount;
        }
        diceNumber += data.diceValue;
    }
    moveToken.data.isCapturedToken = false;
    engine_.isTokenReachHome = false;
}

void SocketNumberEventReceiverOffline::generateNumberValue() {
    auto& data = userTurnStart.data;
    // Reading the flag clears it, so it grants one extra turn. That turn's value is random and
    // uses up nothing from the lists.
    data.isExtraTurn = std::exchange(engine_.isCukiKillNumberMode, false);
    if (data.isExtraTurn) {
        data.diceValue = GenerateList();
        return;
    }
    const int seat = data.startTurnSeatIndex;
    if (seat == 0) {
        // Only seat 0 advances the count, and the other seats read their lists at the same index.
        // The cap keeps the index inside the list and movesLeft at 1 or more.
        userTurnCount = std::min(userTurnCount + 1, Ludo::numberMoves - 1);
        data.userTurnCount = userTurnCount;
        data.movesLeft = Ludo::numberMoves - userTurnCount;
        data.diceValue = selfPlayerMovesList.value(userTurnCount, 1);
        return;
    }
    const QList<int>& list = seat == 1 ? botMovesList : seat == 2 ? botMovesList1 : botMovesList2;
    data.diceValue = list.value(userTurnCount, 1);
    // The last seat is 1 with two players and 3 with four; its turn closes the round, so the moves
    // are over once movesLeft is 1.
    if (seat == maxPlayer - 1 && data.movesLeft == 1)
        isMovesOver = true;
}

void SocketNumberEventReceiverOffline::DiceAnimationStart() {
    const int value = userTurnStart.data.diceValue;
    isSix = value == 6;
    sixCount = isSix ? sixCount + 1 : 0;
    const int seat = userStartIndex;
    engine_.phase = LudoNumberGsNewOffline::Phase::Rolling;
    auto* view = engine_.placeView(engine_.placeOf(seat));
    view->dieEnabled = false;
    view->rolling = true;
    emit engine_.played("dice");
    // value and seat are captured as copies, so a change to userTurnStart during the roll doesn't
    // alter its result.
    after(engine_.timing.roll, [this, view, value, seat] {
        view->rolling = false;
        view->diceValue = value;
        if (value >= 1)
            engine_.DiceAnimationStart(value, seat);
    });
}

void SocketNumberEventReceiverOffline::ResetGame() {
    stopRoutines();
    userTurnStart = {};
    moveToken = {};
    tieBreaker = {};
    battleFinish = {};
    joinTableResponse = {};
    diceNumber.clear();
    diceValue = sixCount = sixValueCount = userTurnCount = 0;
    isSix = isExtraTurn = isMovesOver = false;
}

int SocketNumberEventReceiverOffline::GenerateList() {
    return Random::Instance->range(1, 7);
}

QString SocketNumberEventReceiverOffline::GetRandomName(const QStringList& names) {
    return Random::Instance->pick(names);
}

// A Fisher-Yates shuffle on a copy: with three values, index 2 swaps with one of 0 to 2, then
// index 1 with 0 or 1. Lists of none or one come back unchanged.
QList<int> SocketNumberEventReceiverOffline::shuffled(QList<int> values) {
    for (qsizetype i = values.size() - 1; i > 0; --i)
        values.swapItemsAt(i, Random::Instance->range(0, static_cast<int>(i) + 1));
    return values;
}
