/*
 * Shapes the data of one Dragon Tiger snapshot, with DTSocketResponse as the root that holds the
 * rounds, cards, past winnings and bets. Several names are aliases of records shared between
 * rooms, so a change to those records reaches this room too.
 */
#pragma once

#include "games/cardrooms/room/RoomReplies.h"

// The snapshot of the Dragon Tiger room, as the "dragon_tiger_status" event carries it.

using DTGameData = RoomCardRound;

struct DTGameCard {
    QString id, dragon_tiger_id, card, added_date;
    RECORD(id, dragon_tiger_id, card, added_date)
};

using DTLastWinning = RoomPastRound;

using DTBotUser = BotUser;

struct DTSocketResponse {
    QList<DTBotUser> bot_user;
    QString message;
    QList<DTGameData> game_data;
    QList<DTGameCard> game_cards;
    // These three arrive as text while the bets below are integers, so sums need a parse first.
    QString my_dragon_bet, my_tiger_bet, my_tie_bet;
    int dragon_bet = 0, tiger_bet = 0, tie_bet = 0;
    QList<DTLastWinning> last_winning;
    int code = 0;
    RECORD(bot_user, message, game_data, game_cards, my_dragon_bet, my_tiger_bet, my_tie_bet, dragon_bet,
           tiger_bet, tie_bet, last_winning, code)
};

using DragonVsTigerResult = RoomBetResult;
