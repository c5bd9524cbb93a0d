#pragma once

#include "games/colour/ColourRecords.h"

// The period table's snapshot and its histories, as the servers name their members.

using CPVGameData = RoomRound;

struct CPVGameCard {
    QString id, color_prediction_id, card, added_date;
    RECORD(id, color_prediction_id, card, added_date)
};

using CPVBotUser = BotUser;
using CPVLastWinning = CPLastWinning;

/// The snapshot of a period, as its "_status" event carries it. `my_bet_*` are the player's stakes in the
/// running round.
struct CPVJSONResponse {
    QList<CPVBotUser> bot_user;
    QString message;
    QList<CPVGameData> game_data;
    QList<CPVGameCard> game_cards;
    QString online;
    int my_bet_0 = 0, my_bet_1 = 0, my_bet_2 = 0, my_bet_3 = 0, my_bet_4 = 0, my_bet_5 = 0, my_bet_6 = 0,
        my_bet_7 = 0, my_bet_8 = 0, my_bet_9 = 0, my_bet_10 = 0, my_bet_11 = 0, my_bet_12 = 0, my_bet_big = 0,
        my_bet_small = 0;
    QList<CPVLastWinning> last_winning;
    int code = 0;
    RECORD(bot_user, message, game_data, game_cards, online, my_bet_0, my_bet_1, my_bet_2, my_bet_3, my_bet_4,
           my_bet_5, my_bet_6, my_bet_7, my_bet_8, my_bet_9, my_bet_10, my_bet_11, my_bet_12, my_bet_big,
           my_bet_small, last_winning, code)
};

struct historyGameData {
    QString id, color_prediction_id, user_id, bet, amount, winning_amount, user_amount, comission_amount,
        added_date, status;
    RECORD(id, color_prediction_id, user_id, bet, amount, winning_amount, user_amount, comission_amount,
           added_date, status)
};

/// My History: the player's bets in the period.
struct historyGameDataList {
    QList<historyGameData> game_data;
    RECORD(game_data)
};

using CPGameHistoryWinningEntry = CPLastWinning;

/// Game History: the period's last rounds.
struct CPGameHistoryWinningData {
    QList<CPGameHistoryWinningEntry> last_winning;
    int code = 0;
    RECORD(last_winning, code)
};

struct BetIdDetails {
    QString id, winning, status, bet, amount, winning_amount, user_amount, comission_amount, added_date, name;
    RECORD(id, winning, status, bet, amount, winning_amount, user_amount, comission_amount, added_date, name)
};

struct BetRootObject {
    BetIdDetails bet_id_details;
    QString message;
    int code = 0;
    RECORD(bet_id_details, message, code)
};
