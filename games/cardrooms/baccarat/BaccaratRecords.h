/*
 * Holds the shapes that readSnapshot fills from the room's JSON. BacRoot is the whole message, and
 * the manager plays the first entry of its game_data.
 */
#pragma once

#include "games/cardrooms/room/RoomReplies.h"

// The snapshot of the Baccarat room, as the "baccarat_status" event carries it.

struct BacGameData {
    // Flags and codes are text: status "0" is open and "1" finished, and "1" in a pair field
    // lights that pair's area.
    QString id, room_id, winning, player_pair, banker_pair, status, added_date;
    int time_remaining = 0;
    QString end_datetime, updated_date;
    RECORD(id, room_id, winning, player_pair, banker_pair, status, added_date, time_remaining, end_datetime,
           updated_date)
};

// List order is dealing order, which BaccaratRules::hands relies on.
struct BacGameCard {
    QString id, baccarat_id, card, added_date;
    RECORD(id, baccarat_id, card, added_date)
};

// The history strip is built from winning.
struct BacLastWinning {
    QString id, room_id, main_card, winning, player_pair, banker_pair, status, added_date;
    RECORD(id, room_id, main_card, winning, player_pair, banker_pair, status, added_date)
};

using BacBotUser = BotUser;

struct BacRoot {
    QList<BacBotUser> bot_user;
    QString message;
    QList<BacGameData> game_data;
    QList<BacGameCard> game_cards;
    QList<BacLastWinning> last_winning;
    int code = 0;
    RECORD(bot_user, message, game_data, game_cards, last_winning, code)
};

using BaccaretBetResult = RoomBetResult;
