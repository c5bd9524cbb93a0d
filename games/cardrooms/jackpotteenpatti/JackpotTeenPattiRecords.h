#pragma once

#include "games/cardrooms/room/RoomReplies.h"

// The snapshot of the Jackpot Teen Patti room, as the "jackpot_status" event carries it.

using jktGameData = RoomRound;

struct jktGameCard {
    QString id, jackpot_id, card, added_date;
    RECORD(id, jackpot_id, card, added_date)
};

struct jktLastWinning {
    QString id, room_id, card1, card2, card3, winning, status, added_date;
    RECORD(id, room_id, card1, card2, card3, winning, status, added_date)
};

struct jktRoot {
    QString message;
    QList<jktGameData> game_data;
    QList<jktGameCard> game_cards;
    QList<jktLastWinning> last_winning;
    int code = 0;
    RECORD(message, game_data, game_cards, last_winning, code)
};

using JTPBetResult = RoomBetResult;
