#pragma once

#include "engine/Record.h"

#include <QList>

// The table records of a Ludo match: what a table server sends, and what the local table fills in its
// place. Members keep the server's names and order.

struct UserTimeStartData {
    QString en;
    int startTurnSeatIndex = 0;
    /// The value of this turn.
    int diceValue = 0;
    bool isExtraTurn = false;
    int movesLeft = 0;
    QList<int> tokenPosition;
    int userTurnCount = 0;
    RECORD(en, startTurnSeatIndex, diceValue, isExtraTurn, movesLeft, tokenPosition, userTurnCount)
};

struct UserTimeStart {
    QString en;
    UserTimeStartData data;
    RECORD(en, data)
};

struct SeatScore {
    int seatIndex = 0;
    int score = 0;
    RECORD(seatIndex, score)
};

struct TokenMoveData {
    QString en;
    /// The `cookieStaticIndex` of the token to move; -1 for none.
    int tokenMove = -1;
    /// Steps; -1 for none.
    int movementValue = -1;
    bool isCapturedToken = false;
    int capturedTokenIndex = -1;
    int capturedSeatIndex = -1;
    /// Indexed by seat.
    QList<SeatScore> updatedScore;
    RECORD(en, tokenMove, movementValue, isCapturedToken, capturedTokenIndex, capturedSeatIndex, updatedScore)
};

struct TokenMove {
    QString en;
    TokenMoveData data;
    RECORD(en, data)
};

struct TieUserData {
    int seatIndex = 0;
    /// The cell of the seat's furthest token.
    int furthestToken = 0;
    int tokenIndex = 0;
    RECORD(seatIndex, furthestToken, tokenIndex)
};

struct TieBreakerData {
    int winnerIndex = -1;
    bool isCancelToken = false;
    QList<TieUserData> userData;
    RECORD(winnerIndex, isCancelToken, userData)
};

struct TieBreakerModel {
    TieBreakerData data;
    RECORD(data)
};

struct AvtarData {
    QString userId;
    QString username;
    int seatIndex = 0;
    bool isPlaying = false;
    QString avatar;
    int score = 0;
    double winAmount = 0;
    /// "win", "loss" or "tie".
    QString winType;
    RECORD(userId, username, seatIndex, isPlaying, avatar, score, winAmount, winType)
};

struct BattleFinishPayload {
    QList<AvtarData> players;
    RECORD(players)
};

struct BattleFinishData {
    QString en;
    bool showResultOnAlert = false;
    BattleFinishPayload payload;
    RECORD(en, showResultOnAlert, payload)
};

struct BattleFinish {
    BattleFinishData data;
    RECORD(data)
};

struct PlayerInfoData {
    int playerSeatIndex = 0;
    QString userId;
    QString username;
    QString userProfile;
    RECORD(playerSeatIndex, userId, username, userProfile)
};

struct JoinTableMetrics {
    qint64 srpt = 0;
    QString tableId;
    QString userId;
    RECORD(srpt, tableId, userId)
};

struct JoinTableResponseData {
    QList<PlayerInfoData> playerInfo;
    int thisPlayerSeatIndex = 0;
    int turnTimer = 10;
    int extraTimer = 10;
    QList<int> playerMoves;
    QString tableId;
    QString queueKey;
    /// 2 or 4.
    int maxPlayerCount = 2;
    RECORD(playerInfo, thisPlayerSeatIndex, turnTimer, extraTimer, playerMoves, tableId, queueKey,
           maxPlayerCount)
};

struct JoinTableResponse {
    JoinTableResponseData data;
    JoinTableMetrics metrics;
    QString userId;
    QString tableId;
    RECORD(data, metrics, userId, tableId)
};
