#pragma once

#include "games/cardrooms/room/RoomReplies.h"

// The snapshot of the Head & Tail room, as the "head_tail_status" event carries it.

struct HTGameData {
    QString id, room_id, main_card, winning, status, added_date;
    int time_remaining = 0;
    QString end_datetime, updated_date;
    RECORD(id, room_id, main_card, winning, status, added_date, time_remaining, end_datetime, updated_date)
};

struct HTGameCard {
    QString id, head_tail_id, card, added_date;
    RECORD(id, head_tail_id, card, added_date)
};

struct HTOnlineUser {
    QString id, name, user_type, wallet, profile_pic;
    RECORD(id, name, user_type, wallet, profile_pic)
};

struct HTLastWinning {
    QString id, room_id, main_card, winning, status, winning_amount, user_amount, comission_amount,
        total_amount, admin_profit, end_datetime, random, added_date, updated_date;
    RECORD(id, room_id, main_card, winning, status, winning_amount, user_amount, comission_amount,
           total_amount, admin_profit, end_datetime, random, added_date, updated_date)
};

using HTBotUser = BotUser;

struct HTRootObject {
    QList<HTBotUser> bot_user;
    QString message;
    QList<HTGameData> game_data;
    QList<HTGameCard> game_cards;
    QList<HTOnlineUser> online_users;
    int online = 0;
    QString my_head_bet, my_tail_bet, head_bet, tail_bet;
    QList<HTLastWinning> last_winning;
    int code = 0;
    RECORD(bot_user, message, game_data, game_cards, online_users, online, my_head_bet, my_tail_bet, head_bet,
           tail_bet, last_winning, code)
};

/// The place-bet reply; `wallet` is the new main balance.
struct RBPutBetResponse {
    QString message, wallet;
    int code = 0;
    RECORD(message, wallet, code)
};

using HeadAndtailBetResult = RoomBetResult;
