#pragma once

#include "core/Configuration.h"
#include "engine/Record.h"

// The slot machine's round snapshots and replies, as the live-table server sends them.

/// One winning pay line of a round.
struct Slot_Winning {
    int payline = -1;
    QString symbol;
    int multiply = 0;
    RECORD(payline, symbol, multiply)
};

/// The round itself: `status` 0 while bets are taken, anything else once the window is out.
struct Slot_GameData {
    int id = 0, room_id = 0;
    QString main_card, winning;
    int status = 0;
    QString added_date;
    int time_remaining = 0;
    QString end_datetime, updated_date;
    /// The 15 symbols of the window, row by row from the top.
    QStringList reel_grid;
    QList<Slot_Winning> winnings;
    RECORD(id, room_id, main_card, winning, status, added_date, time_remaining, end_datetime, updated_date,
           reel_grid, winnings)
};

struct Slot_GameCard {
    int id = 0, slot_game_id = 0;
    QString card, added_date;
    RECORD(id, slot_game_id, card, added_date)
};

struct Slot_LastWinning {
    int id = 0, room_id = 0;
    QString main_card, winning;
    int status = 0, winning_amount = 0, user_amount = 0, comission_amount = 0, random_amount = 0,
        total_amount = 0, admin_profit = 0;
    QString end_datetime;
    int random = 0;
    QStringList reel_grid;
    QList<Slot_Winning> winnings;
    QString added_date, updated_date;
    RECORD(id, room_id, main_card, winning, status, winning_amount, user_amount, comission_amount,
           random_amount, total_amount, admin_profit, end_datetime, random, reel_grid, winnings, added_date,
           updated_date)
};

/// The text of "slot_game_status". Only the first round of `game_data` is read.
struct Slot_RootObject {
    QList<QList<int>> paylines;
    QJsonValue paytable;
    QList<Slot_GameData> game_data;
    QList<Slot_GameCard> game_cards;
    int online = 0;
    QList<Slot_LastWinning> last_winning;
    RECORD(paylines, paytable, game_data, game_cards, online, last_winning)
};

struct SlotPlaceBetResponse {
    QString message;
    int bet_id = 0;
    /// Kept as sent: the stored wallet is the server's figure, unrounded.
    QString wallet;
    int code = 0;
    RECORD(message, bet_id, wallet, code)
};

struct SlotGameResult {
    float win_amount = 0, bet_amount = 0, diff_amount = 0;
    QString message;
    int code = 0;
    QString wallet;
    RECORD(win_amount, bet_amount, diff_amount, message, code, wallet)
};

/// The get-result codes.
namespace SlotResult {
constexpr int NoBet = 101, Won = 102, Settled = 103;
}

/// The slot's calls, both on the live-table server.
namespace SlotConfig {
constexpr Address SlotPlacebet = Configuration::liveTable("api/slotgame/place_bet");
constexpr Address SlotGetResult = Configuration::liveTable("api/slotgame/get_result");
} // namespace SlotConfig
