/*
 * Holds the server's room snapshot as plain records that RBManager reads after parsing. The
 * manager takes the current round from game_data, the six faces from game_cards, the seats from
 * bot_user and the history from last_winning. Each RECORD list repeats the fields of its struct,
 * so a new field has to be added in both places.
 */
#pragma once

#include "games/cardrooms/room/RoomReplies.h"

// The snapshot of the Red & Black room, as the "red_black_status" event carries it.

/// `winning` is "1" red or "2" black; `winning_rule` the winning hand's kind, "2" pair to "6" set.
struct RBGameData {
    QString id, room_id, winning, winning_rule, status, added_date;
    int time_remaining = 0;
    QString end_datetime, updated_date;
    RECORD(id, room_id, winning, winning_rule, status, added_date, time_remaining, end_datetime, updated_date)
};

// `card` is a code for Card::parse; the manager drops a joker or a code that it does not know.
struct RBGameCard {
    QString id, red_black_id, card, added_date;
    RECORD(id, red_black_id, card, added_date)
};

struct RBLastWinning {
    QString id, room_id, main_card, winning, winning_rule, status, winning_amount, user_amount,
        comission_amount, total_amount, admin_profit, end_datetime, random, added_date, updated_date;
    RECORD(id, room_id, main_card, winning, winning_rule, status, winning_amount, user_amount,
           comission_amount, total_amount, admin_profit, end_datetime, random, added_date, updated_date)
};

using RBBotUser = BotUser;

struct RBRootObject {
    QList<RBBotUser> bot_user;
    QString message;
    // The manager reads only the first entry, as the current round.
    QList<RBGameData> game_data;
    QList<RBGameCard> game_cards;
    QString online;
    int red_amount = 0, black_amount = 0, pair_amount = 0, color_amount = 0, sequence_amount = 0,
        pure_sequence_amount = 0, set_amount = 0;
    QList<RBLastWinning> last_winning;
    int code = 0;
    RECORD(bot_user, message, game_data, game_cards, online, red_amount, black_amount, pair_amount,
           color_amount, sequence_amount, pure_sequence_amount, set_amount, last_winning, code)
};

using RedAndBlackBetResult = RoomBetResult;
