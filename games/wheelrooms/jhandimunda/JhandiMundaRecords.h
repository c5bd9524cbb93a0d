#pragma once

#include "games/cardrooms/room/RoomReplies.h"

// The snapshot of the Jhandi Munda room, as the "jhandi_munda_status" event carries it.

using JMGameData = RoomRound;

/// `card` is the symbol that one die shows, "1" to "6".
struct JMGameCard {
    QString id, jhandi_munda_id, card, added_date;
    RECORD(id, jhandi_munda_id, card, added_date)
};

using JMLastWinning = RoomPastRound;

using JMBotUser = BotUser;

struct JMRootObject {
    QList<JMBotUser> bot_user;
    QString message;
    QList<JMGameData> game_data;
    QList<JMGameCard> game_cards;
    QString online;
    int heart_amount = 0, spade_amount = 0, diamond_amount = 0, club_amount = 0, face_amount = 0,
        flag_amount = 0;
    QList<JMLastWinning> last_winning;
    int code = 0;
    RECORD(bot_user, message, game_data, game_cards, online, heart_amount, spade_amount, diamond_amount,
           club_amount, face_amount, flag_amount, last_winning, code)
};

using JMBetResult = RoomBetResult;
