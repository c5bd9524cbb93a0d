/*
 * Describes the JSON that the tournament list and the tournament table exchange with the server.
 * json::read turns a reply into one of these structs, and each struct names its fields again in a
 * RECORD line, so a new field belongs in both places. TournamnetHandler reads the list, info, join
 * and winners replies, while TRummy_connection reads TournamentGameData and writes
 * tournamnentStartGame.
 */
#pragma once

#include "core/Records.h"
#include "engine/Record.h"
#include "games/rummy/RummyRecords.h"

// The replies of the tournament calls and the tournament table's own records.

struct Tournament {
    int id = 0;
    QString registration_start_date, registration_start_time, start_date, start_time;
    int registration_fee = 0;
    int winning_amount = 0;
    QString name;
    int max_player = 0;
    int total_round = 0;
    // Kept as raw JSON, so that a null, a number or a string can be held without settling on one
    // type.
    QJsonValue is_mega_tournament;
    /// 1 when the tournament is over.
    int is_completed = 0;
    int participationStatus = 0;
    int total_participants = 0;
    int is_full = 0;
    int can_register = 0;
    /// What the row's button does; see `TurnamentList`.
    int tournament_status = 0;
    /// Seconds until the next round.
    int upcoming_round_time = 0;
    /// The next round's name; absent before the tournament runs.
    std::optional<QString> upcoming_round;
    int current_round = 0;
    QString registration_start_time_format, registration_start_date_format, start_date_format,
        start_time_format;
    /// Seconds until the start, or empty.
    QString start_time_in_second;
    RECORD(id, registration_start_date, registration_start_time, start_date, start_time, registration_fee,
           winning_amount, name, max_player, total_round, is_mega_tournament, is_completed,
           participationStatus, total_participants, is_full, can_register, tournament_status,
           upcoming_round_time, upcoming_round, current_round, registration_start_time_format,
           registration_start_date_format, start_date_format, start_time_format, start_time_in_second)
};

// TournamnetHandler::list() makes one row for each entry in the order received, so an entry's
// place here is also its row index.
struct TournamentListResponse {
    QString message;
    QList<Tournament> tournaments;
    int code = 0;
    RECORD(message, tournaments, code)
};

struct Round {
    int id = 0;
    int tournament_id = 0;
    QString start_date, start_time;
    int round = 0;
    int winner_user_count = 0;
    QString table_players_info, deal_info;
    int status = 0;
    QString added_date;
    QJsonValue updated_date;
    int isDeleted = 0;
    RECORD(id, tournament_id, start_date, start_time, round, winner_user_count, table_players_info, deal_info,
           status, added_date, updated_date, isDeleted)
};

// winning_price is text and is shown as received, behind a rupee sign; the two positions become
// the label of the prize's line.
struct Prize {
    int id = 0;
    int tournament_id = 0;
    int from_position = 0;
    int to_position = 0;
    QString players, winning_price;
    int given_in_round = 0;
    QString added_date;
    QJsonValue updated_date;
    int isDeleted = 0;
    RECORD(id, tournament_id, from_position, to_position, players, winning_price, given_in_round, added_date,
           updated_date, isDeleted)
};

// Unlike Tournament, this carries the rounds and prizes, and no countdown or button state.
// SetInfoData() fills the info panel from it.
struct TournamentInfo {
    int id = 0;
    /// `start_date` is "yyyy-MM-dd".
    QString registration_start_date, registration_start_time, start_date, start_time;
    int registration_fee = 0;
    int winning_amount = 0;
    QString name;
    int max_player = 0;
    QJsonValue is_mega_tournament;
    int is_completed = 0;
    int total_participants = 0;
    QList<Round> rounds;
    QList<Prize> prizes;
    RECORD(id, registration_start_date, registration_start_time, start_date, start_time, registration_fee,
           winning_amount, name, max_player, is_mega_tournament, is_completed, total_participants, rounds,
           prizes)
};

// Because tournament is optional, info() can tell a reply without details from details that are
// all zero or empty; without them it logs the message and does not open the panel.
struct Tournament_Info {
    QString message;
    /// A refusal may come without it.
    std::optional<TournamentInfo> tournament;
    int code = 0;
    RECORD(message, tournament, code)
};

using TournamentParticipateResponse = messageprint;

struct Winner {
    int tournament_id = 0;
    float amount = 0;
    int user_id = 0;
    int total_points = 0;
    int round = 0;
    int position = 0;
    int is_ticket_win = 0;
    QString user_name, profile_pic;
    RECORD(tournament_id, amount, user_id, total_points, round, position, is_ticket_win, user_name,
           profile_pic)
};

// An empty winners list is still a usable reply: the panel opens with no rows.
struct winResponse {
    QString message;
    QList<Winner> winners;
    int code = 0;
    RECORD(message, winners, code)
};

// The table

/// The "start-game" emit of the tournament table.
struct tournamnentStartGame {
    // startRecord() fills these by position and all three are strings, so a changed order would
    // still compile and would send values under the wrong names.
    QString user_id, token, tournament_id;
    RECORD(user_id, token, tournament_id)
};

// Where the table stands in its tournament. With deal_round 2, total_deal_round 3, round 1 and the
// status's total_round 4, the table's info line has "Deal: 2/3" and "Round: 1/4".
struct Table_Detail {
    int id = 0;
    int tournament_id = 0;
    int winner_id = 0;
    int round = 0;
    int total_deal_round = 0;
    int deal_round = 0;
    int start_seat_no = 0;
    QString added_date, updated_date;
    int isDeleted = 0;
    RECORD(id, tournament_id, winner_id, round, total_deal_round, deal_round, start_seat_no, added_date,
           updated_date, isDeleted)
};

/// The tournament table's status; the shared records are the rummy tables'.
struct TournamentGameData : RummyStatus {
    Table_Detail table_detail;
    QString active_game_id, declare_user_id, chaal;
    // The info line takes its round from table_detail, not from this field; total_round is read
    // from here.
    int round = 0;
    int total_round = 0;
    QString game_start_time, winner_user_id, is_round_completed, is_tournament_completed,
        next_round_start_time;
    // The list also names fields inherited from RummyStatus, such as table_users and joker, next
    // to the struct's own.
    RECORD(table_users, table_detail, active_game_id, game_status, table_amount, points, game_log, all_users,
           declare, declare_user_id, game_users, chaal, game_amount, last_card, cut_point, round, total_round,
           drop_card, joker, game_start_time, winner_user_id, is_round_completed, is_tournament_completed,
           message, next_round_start_time, code)
};
