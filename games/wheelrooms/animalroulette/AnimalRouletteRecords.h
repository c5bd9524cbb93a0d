#pragma once

#include "games/cardrooms/room/RoomReplies.h"

// The snapshot of the Animal Roulette room, as the "animal_roulette_status" event carries it.

using ARGameData = RoomRound;

/// The first one's `card` is where the light stops on the ring, counted from 1.
struct ARGameCards {
    QString id, animal_roulette_id, card, added_date;
    RECORD(id, animal_roulette_id, card, added_date)
};

using ARLastWinning = RoomThreeCardPastRound;

using ARBotUser = BotUser;

struct ARRootObject {
    QList<ARBotUser> bot_user;
    QString message;
    QList<ARGameData> game_data;
    QList<ARGameCards> game_cards;
    QString online;
    int tiger_amount = 0, snake_amount = 0, shark_amount = 0, fox_amount = 0, cheetah_amount = 0,
        bear_amount = 0, whale_amount = 0, lion_amount = 0;
    QList<ARLastWinning> last_winning;
    int code = 0;
    RECORD(bot_user, message, game_data, game_cards, online, tiger_amount, snake_amount, shark_amount,
           fox_amount, cheetah_amount, bear_amount, whale_amount, lion_amount, last_winning, code)
};

using AnimalRouletteBetResult = RoomBetResult;
