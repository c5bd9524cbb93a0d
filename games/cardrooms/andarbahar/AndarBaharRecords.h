#pragma once

#include "games/cardrooms/room/RoomReplies.h"

// The snapshot of the Andar Bahar room, as the "ander_bahar_status" event carries it.

struct ABGameData {
    QString id, room_id, main_card, winning, status, added_date;
    int time_remaining = 0;
    QString end_datetime, updated_date;
    RECORD(id, room_id, main_card, winning, status, added_date, time_remaining, end_datetime, updated_date)
};

struct GameCard {
    QString id, ander_bahar_id, card, added_date;
    RECORD(id, ander_bahar_id, card, added_date)
};

struct LastWinning {
    QString id, room_id, main_card, winning, status, winning_amount, user_amount, comission_amount,
        total_amount, admin_profit, end_datetime, random, added_date, updated_date;
    RECORD(id, room_id, main_card, winning, status, winning_amount, user_amount, comission_amount,
           total_amount, admin_profit, end_datetime, random, added_date, updated_date)
};

struct RootObject {
    QList<BotUser> bot_user;
    QString message;
    int code = 0;
    QList<ABGameData> game_data;
    QList<GameCard> game_cards;
    QList<LastWinning> last_winning;
    RECORD(bot_user, message, code, game_data, game_cards, last_winning)
};
