#pragma once

#include "games/cardrooms/room/RoomReplies.h"

// The snapshots and replies of colour prediction. Members are named as the servers name them.

struct CPGameData {
    QString id, room_id, winning, status, added_date, time_remaining, end_datetime, updated_date;
    RECORD(id, room_id, winning, status, added_date, time_remaining, end_datetime, updated_date)
};

struct CPLastWinning {
    QString id, room_id, card1, card2, card3, winning, status, winning_amount, user_amount, comission_amount,
        total_amount, admin_profit, end_datetime, random, added_date, updated_date;
    RECORD(id, room_id, card1, card2, card3, winning, status, winning_amount, user_amount, comission_amount,
           total_amount, admin_profit, end_datetime, random, added_date, updated_date)
};

using CPBotUser = BotUser;

/// The wheel table's snapshot, as "color_prediction_status" carries it.
struct CPRoot {
    QList<CPBotUser> bot_user;
    QString message;
    QList<CPGameData> game_data;
    QString online;
    QList<CPLastWinning> last_winning;
    int code = 0;
    RECORD(bot_user, message, game_data, online, last_winning, code)
};

/// The place-bet reply of both tables; `wallet` is the new main balance.
struct CPTPutBetResponse {
    QString message, bet_id, wallet;
    int code = 0;
    RECORD(message, bet_id, wallet, code)
};

/// The get-result reply: 101 no bet in the round, 102 a win, 103 a loss.
using ColorPredictionBetResult = RoomBetResult;
using VCPBetResult = RoomBetResult;
