/*
 * Holds the plain data of the old service's messages, plus two player profiles. RECORD lists a
 * struct's members for JSON, and the member names are the keys on the wire, so renaming one
 * changes the message. Amounts and player counts in the service's records are text, which the
 * reader has to convert.
 */
#pragma once

#include "engine/Record.h"

// The records of the older online Ludo service, kept for its two leftover clients.

struct EmitLudoGetTableData {
    QString user_id;
    QString token;
    QString boot_value;
    QString invite_code;
    RECORD(user_id, token, boot_value, invite_code)
};

// LudoManager sends one per roll, with diceValue as text: a 3 travels as "3".
struct EmitDiceRotate {
    QString user_id;
    QString token;
    QString diceValue;
    QString counter;
    RECORD(user_id, token, diceValue, counter)
};

struct LudoGetTableRes {
    QString id, ludo_table_id, user_id, seat_position, game_amount, added_date, updated_date, isDeleted,
        user_type, name, mobile, profile_pic, wallet;
    RECORD(id, ludo_table_id, user_id, seat_position, game_amount, added_date, updated_date, isDeleted,
           user_type, name, mobile, profile_pic, wallet)
};

struct LudoGetTableResData {
    QString message;
    QList<LudoGetTableRes> table_data;
    int code = 0;
    RECORD(message, table_data, code)
};

// ApiManager reads just boot_value and no_of_players, and multiplies them for the winnings.
struct TableData1 {
    QString id, room_id, boot_value, maximum_blind, chaal_limit, pot_limit, added_date, updated_date,
        isDeleted, online_members, no_of_players;
    RECORD(id, room_id, boot_value, maximum_blind, chaal_limit, pot_limit, added_date, updated_date,
           isDeleted, online_members, no_of_players)
};

struct ReciveTableClass {
    QString message;
    QList<TableData1> table_data;
    int code = 0;
    RECORD(message, table_data, code)
};

/// A player of the launcher's match list.
struct userProfile {
    int id = 0;
    QString mobileNumber, displayName, avatar, tier;
    bool pro = false;
    double TokenBalance = 0, TotalBalance = 0, WithdrawableBalance = 0, DepositBalance = 0, BonusBalance = 0;
    int appVersion = 0;
    QString asyncMode;
    bool prime = false;
    RECORD(id, mobileNumber, displayName, avatar, tier, pro, TokenBalance, TotalBalance, WithdrawableBalance,
           DepositBalance, BonusBalance, appVersion, asyncMode, prime)

    QString toString() const {
        // The first call fills %1 to %6 together; each later arg() takes the lowest marker left,
        // so the chain must keep this order, with TokenBalance landing in %7. asyncMode is not
        // printed.
        return QString("id: %1, mobileNumber: %2, displayName: %3, avatar: %4, tier: %5, pro: %6, "
                       "TokenBalance: %7, "
                       "TotalBalance: %8, WithdrawableBalance: %9, DepositBalance: %10, BonusBalance: "
                       "%11,AppVersion:%12,prime:%13")
            .arg(QString::number(id), mobileNumber, displayName, avatar, tier, pro ? "True" : "False")
            .arg(TokenBalance)
            .arg(TotalBalance)
            .arg(WithdrawableBalance)
            .arg(DepositBalance)
            .arg(BonusBalance)
            .arg(appVersion)
            .arg(prime ? "True" : "False");
    }
};

// The four identity fields of userProfile, without tier, balances or flags.
struct thisUserProfile {
    int id = 0;
    QString mobileNumber, displayName, avatar;
    RECORD(id, mobileNumber, displayName, avatar)
};
