#pragma once

#include "games/cardrooms/room/RoomReplies.h"

// The snapshot of the Andar Bahar room, as the "ander_bahar_status" event carries it.

using ABGameData = RoomCardRound;

struct GameCard {
    QString id, ander_bahar_id, card, added_date;
    RECORD(id, ander_bahar_id, card, added_date)
};

using LastWinning = RoomPastRound;

struct RootObject {
    QList<BotUser> bot_user;
    QString message;
    int code = 0;
    QList<ABGameData> game_data;
    QList<GameCard> game_cards;
    QList<LastWinning> last_winning;
    RECORD(bot_user, message, code, game_data, game_cards, last_winning)
};
