#pragma once

#include "games/cardrooms/room/RoomReplies.h"

// The snapshot of the Head & Tail room, as the "head_tail_status" event carries it.

using HTGameData = RoomCardRound;

struct HTGameCard {
    QString id, head_tail_id, card, added_date;
    RECORD(id, head_tail_id, card, added_date)
};

struct HTOnlineUser {
    QString id, name, user_type, wallet, profile_pic;
    RECORD(id, name, user_type, wallet, profile_pic)
};

using HTLastWinning = RoomPastRound;

using HTBotUser = BotUser;

struct HTRootObject {
    QList<HTBotUser> bot_user;
    QString message;
    QList<HTGameData> game_data;
    QList<HTGameCard> game_cards;
    QList<HTOnlineUser> online_users;
    int online = 0;
    QString my_head_bet, my_tail_bet, head_bet, tail_bet;
    QList<HTLastWinning> last_winning;
    int code = 0;
    RECORD(bot_user, message, game_data, game_cards, online_users, online, my_head_bet, my_tail_bet, head_bet,
           tail_bet, last_winning, code)
};

/// The place-bet reply; `wallet` is the new main balance.
using RBPutBetResponse = RoomWalletReply;

using HeadAndtailBetResult = RoomBetResult;
