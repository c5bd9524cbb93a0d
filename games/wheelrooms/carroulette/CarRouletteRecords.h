#pragma once

#include "games/cardrooms/room/RoomReplies.h"

// The snapshot of the Car Roulette room, as the "car_roulette_status" event carries it. The per-make totals
// keep the server's names.

using CRGameData = RoomRound;

/// The first one's `card` is where the light stops on the ring, counted from 1.
struct CRGameCard {
    QString id, car_roulette_id, card, added_date;
    RECORD(id, car_roulette_id, card, added_date)
};

using CRLastWinning = RoomThreeCardPastRound;

using CRBotUser = BotUser;

struct CRRootObject {
    QList<CRBotUser> bot_user;
    QString message;
    QList<CRGameData> game_data;
    QList<CRGameCard> game_cards;
    QString online;
    int toyota_amount = 0, mahindra_amount = 0, audi_amount = 0, bmw_amount = 0, mercedes_amount = 0,
        porsche_amount = 0, lamborghini_amount = 0, ferrari_amount = 0;
    QList<CRLastWinning> last_winning;
    int code = 0;
    RECORD(bot_user, message, game_data, game_cards, online, toyota_amount, mahindra_amount, audi_amount,
           bmw_amount, mercedes_amount, porsche_amount, lamborghini_amount, ferrari_amount, last_winning,
           code)
};

/// The get-result reply, which also carries the new wallet.
using CarRouletteBetResult = RoomBetResult;
