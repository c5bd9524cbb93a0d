/*
 * Holds the replies of the table lists as plain records: a message, a code and the rows. The code
 * tells how to take the rows, with 200 for tables to choose from and 205 for a seat the player
 * already holds. Ids, counts and amounts stay text, so the lists store and compare them without
 * conversion. RECORD knows only the fields it is given, so a new field has to be named there as
 * well.
 */
#pragma once

#include "engine/Record.h"

// The replies of the rummy table lists.

/// A point (or Ludo) table.
struct TableData {
    QString id, point_value, boot_value, added_date, updated_date, isDeleted, online_members, no_of_players;
    RECORD(id, point_value, boot_value, added_date, updated_date, isDeleted, online_members, no_of_players)
};

struct ResponseData {
    QString message;
    QList<TableData> table_data;
    // The 0 matches none of the codes that the lists act on, so a code left unset opens nothing
    // and fills nothing.
    int code = 0;
    RECORD(message, table_data, code)
};
using LudoRoot = ResponseData;

struct PoolTableData {
    QString id, boot_value, pool_point, maximum_blind, chaal_limit, pot_limit, winning_amount, name,
        founder_id, max_player, invitation_code, password, viewer_status, added_date, updated_date, isDeleted,
        online_members, no_of_players;
    RECORD(id, boot_value, pool_point, maximum_blind, chaal_limit, pot_limit, winning_amount, name,
           founder_id, max_player, invitation_code, password, viewer_status, added_date, updated_date,
           isDeleted, online_members, no_of_players)
};

struct PoolResponseData {
    QString message;
    QList<PoolTableData> table_data;
    int code = 0;
    RECORD(message, table_data, code)
};

/// A seat that the player still holds, in a 205 reply.
struct PlayerData {
    QString id, table_id, user_id, seat_position, added_date, updated_date, isDeleted, name, mobile,
        profile_pic, wallet, user_type, no_of_players, boot_value;
    RECORD(id, table_id, user_id, seat_position, added_date, updated_date, isDeleted, name, mobile,
           profile_pic, wallet, user_type, no_of_players, boot_value)
};

struct TableDataifalready {
    QString message;
    QList<PlayerData> table_data;
    // The pool list takes the player count from here, while the point request of RummyAPIManager
    // takes it from the row.
    QString no_of_players;
    int code = 0;
    RECORD(message, table_data, no_of_players, code)
};

// Serves both as a row to choose and as the held seat of a 205 reply. It has no no_of_players; the
// deal list takes the player count from online_members.
struct DealTableEntry {
    QString id, table_id, user_id, seat_position, total_points, card, card_position, added_date, updated_date,
        isDeleted, name, mobile, profile_pic, wallet, user_type, fcm, boot_value, online_members;
    RECORD(id, table_id, user_id, seat_position, total_points, card, card_position, added_date, updated_date,
           isDeleted, name, mobile, profile_pic, wallet, user_type, fcm, boot_value, online_members)
};

struct DealTableData {
    QString message;
    QList<DealTableEntry> table_data;
    int code = 0;
    RECORD(message, table_data, code)
};
