#pragma once

#include "engine/Log.h"
#include "engine/Record.h"

// The replies that every timed room reads. Members are named as the servers name them.

/// The place-bet reply of most rooms; `wallet` is the new main balance.
struct JsonResponse {
    QString message;
    int bet_id = 0;
    QString wallet;
    int code = 0;
    RECORD(message, bet_id, wallet, code)
};

/// The get-result reply: 101 no bet in the round, 102 a win, 103 a settled bet.
struct RoomBetResult {
    float win_amount = 0, bet_amount = 0, diff_amount = 0;
    QString message;
    int code = 0;
    QString wallet;
    RECORD(win_amount, bet_amount, diff_amount, message, code, wallet)
};

using AndarBaharBetResult = RoomBetResult;

/// A room's snapshot, read once at the edge. One that is not JSON, or has no round in `game_data`, is
/// logged and skipped: nothing may index past what the server sent.
template <class Snapshot>
std::optional<Snapshot> readSnapshot(const QString& json) {
    auto snapshot = json::read<Snapshot>(json);
    if (!snapshot || snapshot->game_data.isEmpty()) {
        Log::warning("Skipped a snapshot without a round: " + json);
        return std::nullopt;
    }
    return snapshot;
}

/// A simulated player seated at a room.
struct BotUser {
    QString id, name, gender, coin, avatar, added_date, updated_date, isDeleted;
    RECORD(id, name, gender, coin, avatar, added_date, updated_date, isDeleted)
};

/// The place-bet reply of the rooms that send back only the new main balance.
struct RoomWalletReply {
    QString message, wallet;
    int code = 0;
    RECORD(message, wallet, code)
};

// The members of a snapshot that several rooms read alike.

/// The round (`game_data`): its status is "0" while bets are open.
struct RoomRound {
    QString id, room_id, winning, status, added_date;
    int time_remaining = 0;
    QString end_datetime, updated_date;
    RECORD(id, room_id, winning, status, added_date, time_remaining, end_datetime, updated_date)
};

/// The round of a room that shows one card before the bets.
struct RoomCardRound {
    QString id, room_id, main_card, winning, status, added_date;
    int time_remaining = 0;
    QString end_datetime, updated_date;
    RECORD(id, room_id, main_card, winning, status, added_date, time_remaining, end_datetime, updated_date)
};

/// A past round (`last_winning`) with the room's takings.
struct RoomPastRound {
    QString id, room_id, main_card, winning, status, winning_amount, user_amount, comission_amount,
        total_amount, admin_profit, end_datetime, random, added_date, updated_date;
    RECORD(id, room_id, main_card, winning, status, winning_amount, user_amount, comission_amount,
           total_amount, admin_profit, end_datetime, random, added_date, updated_date)
};

/// A past round of a room that draws three cards, with the room's takings.
struct RoomThreeCardPastRound {
    QString id, room_id, card1, card2, card3, winning, status, winning_amount, user_amount, comission_amount,
        total_amount, admin_profit, end_datetime, random, added_date, updated_date;
    RECORD(id, room_id, card1, card2, card3, winning, status, winning_amount, user_amount, comission_amount,
           total_amount, admin_profit, end_datetime, random, added_date, updated_date)
};
