/*
 * Defines the messages of the Teen Patti table as plain structs without behaviour. The emits
 * identify the player by user_id and token, get-table and start-game have replies of their own,
 * and TPGameResponseData carries the full table from which the screen is redrawn. Flags and most
 * numbers stay text, so code compares them with "0" or "1". Each struct repeats its members in
 * RECORD in declaration order, so a new member belongs in both places.
 */
#pragma once

#include "engine/Record.h"
#include "games/rummy/RummyRecords.h"

// What the Teen Patti table sends and receives, named and ordered as the live-table server and the
// status call name them. Every emitted member is text.

// Emits

struct TPTableData {
    QString user_id, token, boot_value;
    RECORD(user_id, token, boot_value)
};

// Serves the requests that need nothing but the player: start-game, see-card and show-game.
struct TPTableuserData {
    QString user_id, token;
    RECORD(user_id, token)
};

// A `plus` of "1" asks for the doubled stake and "0" for the plain one; no amount is sent.
struct TPUserChaalData {
    QString user_id, plus, bot, token;
    RECORD(user_id, plus, bot, token)
};

struct PackData {
    QString user_id, token, timeout;
    RECORD(user_id, token, timeout)
};

struct TPSlideShowData {
    QString user_id, prev_user_id, token;
    RECORD(user_id, prev_user_id, token)
};

struct TPemitslideshowData {
    QString user_id, token, slide_id, type;
    RECORD(user_id, token, slide_id, type)
};

// Replies and events

struct TPTableDataResponse {
    // The table is named by table_id, not by `id`. The same type serves as a seat in the status,
    // so a change here reaches both uses.
    QString id, table_id, user_id, seat_position, added_date, updated_date, isDeleted, user_type, name,
        mobile, profile_pic, wallet;
    RECORD(id, table_id, user_id, seat_position, added_date, updated_date, isDeleted, user_type, name, mobile,
           profile_pic, wallet)
};

/// The reply of "get-table".
struct ApiResponse {
    QString message;
    QList<TPTableDataResponse> table_data;
    // 406 means the table was refused, and `message` then holds the text shown to the player.
    int code = 0;
    RECORD(message, table_data, code)
};

/// The reply of "start-game".
using TPGameResponse = GameResponse;

/// A seat; a `user_id` of "0" is an empty one.
using TPUserData = TPTableDataResponse;
using TPAllUsers = TPTableDataResponse;

// A `seen` of "0" marks a blind move and a `plus` of "1" a doubled one. The table reads the first
// row of the log as the newest.
struct TPGameLog {
    QString id, game_id, user_id, action, plus, seen, amount, points, timeout, added_date;
    RECORD(id, game_id, user_id, action, plus, seen, amount, points, timeout, added_date)
};

// An empty card1 means the hand is not shown to this player, and the showdown skips such a row.
struct TPGameUser {
    QString id, game_id, user_id, card1, card2, card3, packed, seen, added_date, updated_date, name, mobile,
        profile_pic, wallet;
    RECORD(id, game_id, user_id, card1, card2, card3, packed, seen, added_date, updated_date, name, mobile,
           profile_pic, wallet)
};

struct TPCard {
    QString card1, card2, card3;
    RECORD(card1, card2, card3)
};

struct SlideShowItem {
    QString id, user_id, prev_id, game_id, status, added_date, updated_date, name;
    RECORD(id, user_id, prev_id, game_id, status, added_date, updated_date, name)
};

struct SlideShowCard {
    QString id, game_id, user_id, card1, card2, card3, packed, seen, added_date, updated_date, name;
    RECORD(id, game_id, user_id, card1, card2, card3, packed, seen, added_date, updated_date, name)
};

/// The status: the whole table as the player may see it.
struct TPGameResponseData {
    QList<TPUserData> table_users;
    TableDetail table_detail;
    QString active_game_id;
    // The table treats 1 as a running game and 2 as an ended one.
    int game_status = 0;
    QString table_amount;
    QList<TPGameLog> game_log;
    QList<TPAllUsers> all_users;
    QList<TPGameUser> game_users;
    // The user_id of the player whose turn it is.
    QString chaal;
    QString game_amount;
    QList<TPCard> cards;
    QList<SlideShowItem> slide_show;
    QList<SlideShowCard> slide_show_from_cards, slide_show_to_cards;
    QStringList game_gifts;
    QString message;
    QString winner_user_id;
    int code = 0;
    RECORD(table_users, table_detail, active_game_id, game_status, table_amount, game_log, all_users,
           game_users, chaal, game_amount, cards, slide_show, slide_show_from_cards, slide_show_to_cards,
           game_gifts, message, winner_user_id, code)
};
