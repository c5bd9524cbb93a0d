/*
 * Holds the shapes that readSnapshot fills from the room's JSON. Root is the whole message; the
 * manager works on the first entry of its game_data and on the card and history lists beside it.
 */
#pragma once

#include "games/cardrooms/room/RoomReplies.h"

// The snapshot of the Andar Bahar Plus room, as the "ander_bahar_plus_status" event carries it.

struct GameData {
    // status is text: the manager takes "0" as open and "1" as finished. The winning fields are
    // looked up as bet codes, and one without a matching area lights nothing.
    QString id, room_id, main_card, winning, winning_red_black, winning_shape, winning_ak, winning_up_down,
        status, added_date;
    int time_remaining = 0;
    QString end_datetime, updated_date;
    RECORD(id, room_id, main_card, winning, winning_red_black, winning_shape, winning_ak, winning_up_down,
           status, added_date, time_remaining, end_datetime, updated_date)
};

// List order matters: the last card sets the winning rank.
struct ABPGameCard {
    QString id, ander_baher_plus_id, card, added_date;
    RECORD(id, ander_baher_plus_id, card, added_date)
};

// The history strip is built from main_card.
struct ABPLastWinning {
    QString id, room_id, main_card, card1, card2, card3, winning, winning_red_black, winning_shape,
        winning_ak, winning_up_down, status, added_date;
    RECORD(id, room_id, main_card, card1, card2, card3, winning, winning_red_black, winning_shape, winning_ak,
           winning_up_down, status, added_date)
};

using ABPBotUser = BotUser;

struct Root {
    QList<ABPBotUser> bot_user;
    QString message;
    QList<GameData> game_data;
    QList<ABPGameCard> game_cards;
    int online = 0, ander_bet = 0, bahar_bet = 0;
    QList<ABPLastWinning> last_winning;
    int code = 0;
    RECORD(bot_user, message, game_data, game_cards, online, ander_bet, bahar_bet, last_winning, code)
};
