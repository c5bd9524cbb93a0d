#pragma once

#include "core/Records.h"
#include "engine/Record.h"

// What every rummy table (point, pool, deal and later the tournament) sends and receives. Members are
// named and ordered as the live-table server names them; an empty optional is left out of an emit.

/// One group of the hand as it travels with every move: "5" a sequence, "6" a set, "0" neither.
struct finalcarddata {
    QString card_group;
    QStringList cards;
    RECORD(card_group, cards)
};

// Emits

struct PointRummyTableData {
    std::optional<QString> user_id, token, no_of_players, tournament_id, boot_value, Id;
    RECORD(user_id, token, no_of_players, tournament_id, boot_value, Id)
};

struct TabbleData {
    std::optional<QString> Id, user_id, token, no_of_players, tournament_id, boot_value;
    RECORD(Id, user_id, token, no_of_players, tournament_id, boot_value)
};

struct basicID {
    QString user_id, token;
    RECORD(user_id, token)
};

struct GameCardData {
    QString user_id, token, gameid;
    RECORD(user_id, token, gameid)
};

struct GameCardDropData {
    QString card, user_id, token, json;
    RECORD(card, user_id, token, json)
};

struct GamePackData {
    QString user_id, token, json;
    RECORD(user_id, token, json)
};

// Replies and events

/// A seat at the table.
struct Table {
    QString id, table_id, user_id, seat_position, added_date, updated_date, isDeleted, name, mobile,
        profile_pic, wallet, user_type, no_of_players;
    RECORD(id, table_id, user_id, seat_position, added_date, updated_date, isDeleted, name, mobile,
           profile_pic, wallet, user_type, no_of_players)
};

/// The reply of "get-table" and "leave-table".
struct SocketResponse {
    QString message;
    QList<Table> table_data;
    int code = 0;
    RECORD(message, table_data, code)
};

/// The reply of "start-game".
struct GameResponse {
    QString message;
    int game_id = 0;
    QString table_amount;
    int code = 0;
    RECORD(message, game_id, table_amount, code)
};

struct MYCardData {
    QString id, card, card_group;
    RECORD(id, card, card_group)
};

/// The reply of "my-card": the dealt hand.
struct JsonCardData {
    QList<MYCardData> cards;
    QString message;
    int code = 0;
    RECORD(cards, message, code)
};

struct singlecarddata {
    QString cards;
    RECORD(cards)
};

/// The reply of "get-card": the card drawn from the deck, in the first entry.
struct OneCard {
    QString message;
    int code = 0;
    QList<singlecarddata> card;
    RECORD(message, code, card)
};

struct DropCardData {
    QString id, card;
    RECORD(id, card)
};

/// The reply of "get-drop-card": the card taken from the open pile, in the first entry.
struct DropCardResponse {
    QString message;
    int code = 0;
    QList<DropCardData> card;
    RECORD(message, code, card)
};

/// The reply of "drop-card".
using OnDropCardData = messageprint;

/// The first reading of a status reply, for its code.
using MyJSONObject = messageprint;

// The status

struct TableUser {
    QString id, table_id, user_id, seat_position, added_date, updated_date, isDeleted, name, mobile,
        total_points, profile_pic, wallet, user_type, no_of_players;
    RECORD(id, table_id, user_id, seat_position, added_date, updated_date, isDeleted, name, mobile,
           total_points, profile_pic, wallet, user_type, no_of_players)
};

struct TableDetail {
    QString id, boot_value, no_of_players, maximum_blind, chaal_limit, pot_limit, private_value, code,
        added_date, updated_date, isDeleted;
    RECORD(id, boot_value, no_of_players, maximum_blind, chaal_limit, pot_limit, private_value, code,
           added_date, updated_date, isDeleted)
};

/// The deal table's detail, whose private flag has another key.
struct TableDetail2 {
    QString id, boot_value, no_of_players, maximum_blind, chaal_limit, pot_limit, Private, code, added_date,
        updated_date, isDeleted;
    RECORD(id, boot_value, no_of_players, maximum_blind, chaal_limit, pot_limit, Private, code, added_date,
           updated_date, isDeleted)
};

struct CardGroup {
    QString card_group;
    QStringList cards;
    RECORD(card_group, cards)
};

/// A player of the running game; `packed` "1" has dropped.
struct GameUser {
    QString user_id, packed, name, win, result, score, total;
    QList<CardGroup> cards;
    RECORD(user_id, packed, name, win, result, score, total, cards)
};

struct GameUserCards {
    GameUser user;
    RECORD(user)
};

/// The last card that a player took; `is_drop_card` "0" from the deck, else from the open pile.
struct LastCard {
    QString id, game_id, user_id, card, packed, is_drop_card, added_date, updated_date, isDeleted;
    RECORD(id, game_id, user_id, card, packed, is_drop_card, added_date, updated_date, isDeleted)
};

struct DropCard {
    QString card;
    RECORD(card)
};

struct DiscardedCard {
    QString id, game_id, user_id, card, added_date, updated_date, isDeleted;
    RECORD(id, game_id, user_id, card, added_date, updated_date, isDeleted)
};

/// One row of a points table: one player's points in one game and over the series.
struct Pointss {
    QString game_id, user_id, points, total_points, name;
    RECORD(game_id, user_id, points, total_points, name)
};
using Points = Pointss;

struct CachetaGameLog {
    QString id, game_id, user_id, action, json, seen, amount, points, timeout, added_date;
    RECORD(id, game_id, user_id, action, json, seen, amount, points, timeout, added_date)
};
using PointRummyGameLog = CachetaGameLog;

/// The members that every rummy table's status shares, whatever the table. Each status record below adds
/// its own and names them all in its RECORD, in the server's order.
struct RummyStatus {
    QList<TableUser> table_users;
    int game_status = 0;
    QString table_amount;
    QList<Pointss> points;
    QList<CachetaGameLog> game_log;
    QList<TableUser> all_users;
    bool declare = false;
    QList<GameUser> game_users;
    QString game_amount;
    LastCard last_card;
    int cut_point = 0;
    QList<DropCard> drop_card;
    QString joker, message;
    int code = 0;
};

/// A table's status, as the point and pool tables read it.
struct CachetaGameData : RummyStatus {
    TableDetail table_detail;
    QString active_game_id, declare_user_id, chaal;
    int round = 0;
    RECORD(table_users, table_detail, active_game_id, game_status, table_amount, points, game_log, all_users,
           declare, declare_user_id, game_users, chaal, game_amount, last_card, cut_point, round, drop_card,
           joker, message, code)
};

/// The status of a finished point or pool game, kept for its result.
struct PointRummyGameData : CachetaGameData {
    QList<DiscardedCard> discarded_card;
    QList<GameUserCards> game_users_cards;
    QString winner_user_id;
    RECORD(table_users, table_detail, active_game_id, game_status, table_amount, points, game_log, all_users,
           declare, declare_user_id, game_users, chaal, game_amount, last_card, cut_point, round, drop_card,
           joker, message, discarded_card, game_users_cards, winner_user_id, code)
};

/// The deal table's status.
struct RootObject2 : RummyStatus {
    TableDetail2 table_detail;
    QString active_game_id, declare_user_id;
    int chaal = 0;
    /// Empty while the deals go on. A missing one must not read as a decided table.
    std::optional<QString> table_winner_id;
    QList<GameUserCards> game_users_cards;
    QString winner_user_id;
    RECORD(table_users, table_detail, active_game_id, game_status, table_amount, points, game_log, all_users,
           declare, declare_user_id, game_users, chaal, game_amount, last_card, cut_point, drop_card, joker,
           message, table_winner_id, game_users_cards, winner_user_id, code)
};

/// A player's declared groups in one line, with "Empty" between two groups.
struct FlattenedUserCards {
    QString user_id;
    QStringList all_cards;
    RECORD(user_id, all_cards)
};

/// The result of a finished game, as every variant shows it.
struct RummyGameData : RummyStatus {
    TableUser table_detail;
    int active_game_id = 0;
    int declare_user_id = 0;
    int chaal = 0;
    QList<GameUserCards> game_users_cards;
    QString winner_user_id;
    QList<FlattenedUserCards> flattened_user_cards;
    RECORD(table_users, table_detail, active_game_id, game_status, table_amount, points, game_log, all_users,
           declare, declare_user_id, game_users, chaal, game_amount, last_card, cut_point, drop_card, joker,
           message, game_users_cards, winner_user_id, code, flattened_user_cards)
};

// What a list hands to a table

/// A private table's code and boot, which the private-table screens set and invite sharing reads.
struct RummyScriptable {
    QString user_id, token, no_of_players, boot_value, tableCode, id;
    RECORD(user_id, token, no_of_players, boot_value, tableCode, id)

    /// The one that the lists, the private-table screens and the invitation share. Like the choice it
    /// holds, it lasts for the run.
    static RummyScriptable& shared() {
        static RummyScriptable one;
        return one;
    }
};
