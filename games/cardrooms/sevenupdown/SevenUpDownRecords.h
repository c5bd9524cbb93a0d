#pragma once

#include "games/cardrooms/room/RoomReplies.h"

// The snapshot of the Seven Up Down room, as the "seven_up_down_status" event carries it.

using sevenupdownGameData = RoomCardRound;

/// `card` is the total of the two dice, from 2 to 12.
struct sevenupdownGameCard {
    QString id, seven_up_id, card, added_date;
    RECORD(id, seven_up_id, card, added_date)
};

struct sevenupdownLastWinning {
    QString id, room_id, main_card, winning, status, added_date;
    RECORD(id, room_id, main_card, winning, status, added_date)
};

using sevenupdownBotUser = BotUser;

struct sevenupdownRootObject {
    QList<sevenupdownBotUser> bot_user;
    QString message;
    QList<sevenupdownGameData> game_data;
    QList<sevenupdownGameCard> game_cards;
    QString online;
    QList<sevenupdownLastWinning> last_winning;
    int down_bet = 0, up_bet = 0, tie_bet = 0, code = 0;
    RECORD(bot_user, message, game_data, game_cards, online, last_winning, down_bet, up_bet, tie_bet, code)
};

/// The place-bet reply of this room.
using SevenUPPutBetResponse = RoomWalletReply;

using SevenUpDownBetResult = RoomBetResult;
