#pragma once

#include "engine/Record.h"

// The roulette game's snapshot and replies, shared by the 3D and the 2D table. The snapshot copies another
// room's; only the members read here are kept.

/// One round: `winning` is the pocket as a decimal number, "-1" for 00; `status` "0" while betting is open.
struct RouletteGameData {
    QString id, room_id, winning, status, added_date;
    int time_remaining = 0;
    QString end_datetime, updated_date;
    RECORD(id, room_id, winning, status, added_date, time_remaining, end_datetime, updated_date)
};

struct RouletteLastWinning {
    QString id, room_id, winning, status, end_datetime, added_date;
    RECORD(id, room_id, winning, status, end_datetime, added_date)
};

/// The "roulette_status" snapshot: `game_data[0]` is the current round, `last_winning` the past ones, newest
/// first.
struct RouletteRootObject {
    QString message;
    QList<RouletteGameData> game_data;
    QList<RouletteLastWinning> last_winning;
    int code = 0;
    RECORD(message, game_data, last_winning, code)
};

/// The reply of place-bet and cancel-bet.
struct RoulettePutBetResponse {
    QString message, wallet;
    int code = 0;
    RECORD(message, wallet, code)
};

/// One repeated stake.
struct BetData {
    QString id, roulette_id, user_id, bet, amount, added_date;
    RECORD(id, roulette_id, user_id, bet, amount, added_date)
};

/// The reply of repeat-bet: the stakes placed again and their total.
struct RouletteBetResponse {
    QString message;
    QList<BetData> bet;
    int amount = 0;
    QString wallet;
    int code = 0;
    RECORD(message, bet, amount, wallet, code)
};

/// The reply of get-result: 101 no bet, 102 a win, 103 a settled bet.
struct RouletteBetResult {
    float win_amount = 0;
    int bet_amount = 0;
    float diff_amount = 0;
    QString message;
    int code = 0;
    RECORD(win_amount, bet_amount, diff_amount, message, code)
};
