/*
 * Defines the poker data as plain structs that carry no behaviour. Small all-text structs go out
 * as emits, replies and the table status come back, and the last two describe the list of rooms.
 * Each struct repeats its members in RECORD in the order of their declaration, so a new member has
 * to be added in both places. Types differ between similar structs, with some ids and flags held
 * as text and others as int, so check the member's type before comparing it.
 */
#pragma once

#include "engine/Record.h"

// What the poker table and its list send and receive, named and ordered as the servers name them.

// Emits; every member is text and an unset one is sent as "".

struct PokerTableData {
    QString user_id, token, blind_1;
    RECORD(user_id, token, blind_1)
};

// Holds the three fields of the join request plus table_id, so it can be filled only once the
// table is known.
struct PokerStartGame {
    QString user_id, token, blind_1, table_id;
    RECORD(user_id, token, blind_1, table_id)
};

// Amounts and flags travel as text here, so a number has to be turned into a string before it is
// stored.
struct PokerUserChaalData {
    QString user_id, plus, token, rule, value, game_id, chaal_type, amount, raise;
    RECORD(user_id, plus, token, rule, value, game_id, chaal_type, amount, raise)
};

struct PokerPackData {
    QString user_id, token, timeout;
    RECORD(user_id, token, timeout)
};

// Replies and events

struct PokerTable {
    QString id, poker_table_id, user_id, seat_position, role, game_wallet, added_date, updated_date,
        isDeleted, user_type, name, mobile, profile_pic, wallet, master_boot_value;
    RECORD(id, poker_table_id, user_id, seat_position, role, game_wallet, added_date, updated_date, isDeleted,
           user_type, name, mobile, profile_pic, wallet, master_boot_value)
};

// The leave reply is an alias of this type, so a change made for joining changes leaving too.
struct PokerJoinTableResponse {
    QString message;
    QList<PokerTable> table_data;
    int code = 0;
    RECORD(message, table_data, code)
};
using PokerLeaveTableResponse = PokerJoinTableResponse;

/// A seat; an `id` of "0" is an empty one.
struct PokerGameDataTableUser {
    // Has the same members as PokerTable, but seat_position and role are int here and text there.
    // That is why this one is a struct of its own, while PokerGameDataAllUser can be an alias.
    QString id, poker_table_id, user_id;
    int seat_position = 0;
    int role = 0;
    QString game_wallet, added_date, updated_date, isDeleted, user_type, name, mobile, profile_pic, wallet,
        master_boot_value;
    RECORD(id, poker_table_id, user_id, seat_position, role, game_wallet, added_date, updated_date, isDeleted,
           user_type, name, mobile, profile_pic, wallet, master_boot_value)
};
using PokerGameDataAllUser = PokerTable;

struct PokerGameDataTableDetail {
    QString id, master_table_id, boot_value, maximum_blind, chaal_limit, pot_limit, private_table, added_date,
        updated_date, isDeleted;
    RECORD(id, master_table_id, boot_value, maximum_blind, chaal_limit, pot_limit, private_table, added_date,
           updated_date, isDeleted)
};

struct PokerGameDataLastGame {
    QString game_id;
    RECORD(game_id)
};

struct PokerGameDataGameLog {
    QString id, game_id, user_id, action, chaal_type, round, seen, amount, left_amount, points, timeout,
        added_date, name, role;
    RECORD(id, game_id, user_id, action, chaal_type, round, seen, amount, left_amount, points, timeout,
           added_date, name, role)
};

// The flags packed, all_in and seen are strings: compare them with a value, since a text "0" is
// not an empty string.
struct PokerGameDataGameUser {
    QString id, game_id, user_id, role, card1, card2, packed, all_in, total_amount, seen, rule, value,
        added_date, updated_date, name;
    RECORD(id, game_id, user_id, role, card1, card2, packed, all_in, total_amount, seen, rule, value,
           added_date, updated_date, name)
};

struct PokerCard {
    QString card1, card2;
    RECORD(card1, card2)
};

// One row holds one middle card together with its round and pot_amount, unlike PokerCard, which
// holds a pair.
struct PokerMiddleCard {
    QString card, round, pot_amount, added_date;
    RECORD(card, round, pot_amount, added_date)
};

struct PokerGameDataRabbitCard {
    QString cards;
    RECORD(cards)
};

/// The status of a poker table.
struct PokerGameData {
    QList<PokerGameDataTableUser> table_users;
    PokerGameDataTableDetail table_detail;
    // An int that starts at 0, so a missing id and an id of 0 look alike; the Teen Patti status
    // keeps this id as text.
    int active_game_id = 0;
    int game_status = 0;
    int table_amount = 0;
    QList<PokerGameDataLastGame> last_games;
    QList<PokerGameDataGameLog> game_log;
    QList<PokerGameDataAllUser> all_users;
    QList<PokerGameDataGameUser> game_users;
    QString chaal;
    QList<PokerMiddleCard> middle_card;
    QString game_amount;
    QList<PokerCard> cards;
    // A list of lists, so reaching a `cards` text takes two indexes, and either level may be
    // empty.
    QList<QList<PokerGameDataRabbitCard>> rabbit_cards;
    int check = 0;
    QString round;
    QStringList game_gifts;
    QString message;
    QString winner_user_id;
    int code = 0;
    RECORD(table_users, table_detail, active_game_id, game_status, table_amount, last_games, game_log,
           all_users, game_users, chaal, middle_card, game_amount, cards, rabbit_cards, check, round,
           game_gifts, message, winner_user_id, code)
};

// The list

struct PokerRoom {
    QString id, boot_value, city, image, image_bg, blind_1, blind_2, maximum_blind, chaal_limit, pot_limit,
        added_date, updated_date, isDeleted, online_members;
    RECORD(id, boot_value, city, image, image_bg, blind_1, blind_2, maximum_blind, chaal_limit, pot_limit,
           added_date, updated_date, isDeleted, online_members)
};

struct PokerRoomData {
    QList<PokerRoom> table_data;
    int code = 0;
    RECORD(table_data, code)
};
