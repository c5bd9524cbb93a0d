#pragma once

#include "engine/Record.h"

// The replies that every timed room reads. Members are named as the servers name them.

/// The place-bet reply of most rooms; `wallet` is the new main balance.
struct JsonResponse {
    QString message;
    int bet_id = 0;
    QString wallet;
    int code = 0;
    RECORD(message, bet_id, wallet, code)
};

/// The get-result reply: 101 no bet in the round, 102 a win, 103 a settled bet.
struct RoomBetResult {
    float win_amount = 0, bet_amount = 0, diff_amount = 0;
    QString message;
    int code = 0;
    QString wallet;
    RECORD(win_amount, bet_amount, diff_amount, message, code, wallet)
};

using AndarBaharBetResult = RoomBetResult;

/// A simulated player seated at a room.
struct BotUser {
    QString id, name, gender, coin, avatar, added_date, updated_date, isDeleted;
    RECORD(id, name, gender, coin, avatar, added_date, updated_date, isDeleted)
};
