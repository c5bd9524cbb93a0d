/*
 * Holds the records that the Teen Patti list and the private and custom table requests are read
 * into. Amounts, ids and flags inside the rows are text, so whoever calculates with them has to
 * parse them first, while `code` is a number that the screens branch on. Each struct names its
 * fields twice, as members and in RECORD, and the two lists have to stay in step.
 */
#pragma once

#include "core/Records.h"
#include "engine/Record.h"

// The replies of the card table lists.

/// A public Teen Patti table.
struct TeenPattiTableData {
    QString id, boot_value, maximum_blind, chaal_limit, pot_limit, added_date, updated_date, isDeleted,
        online_members, min_amount;
    RECORD(id, boot_value, maximum_blind, chaal_limit, pot_limit, added_date, updated_date, isDeleted,
           online_members, min_amount)
};

struct TeenPattiResponseData {
    QString message;
    QList<TeenPattiTableData> table_data;
    int code = 0;
    RECORD(message, table_data, code)
};

/// A seat of a private table as its create reply lists it.
struct TeenPTableData {
    QString id, table_id, user_id, seat_position, added_date, updated_date, isDeleted, user_type, name,
        mobile, profile_pic, wallet;
    RECORD(id, table_id, user_id, seat_position, added_date, updated_date, isDeleted, user_type, name, mobile,
           profile_pic, wallet)
};

// `table_id` is a number here but text in the rows; the create request turns it into text before
// storing it.
struct TeenPattiRootObject {
    QString message;
    int table_id = 0;
    QList<TeenPTableData> table_data;
    int code = 0;
    RECORD(message, table_id, table_data, code)
};

using joinTPRootObject = messageprint;

// Serves rummy's create and join replies alike: creating reads the seats and table id of the first
// row, joining its boot.
struct PrivateTableData {
    QString id, table_id, user_id, seat_position, added_date, updated_date, isDeleted, name, mobile,
        profile_pic, wallet, user_type, no_of_players, boot_value;
    RECORD(id, table_id, user_id, seat_position, added_date, updated_date, isDeleted, name, mobile,
           profile_pic, wallet, user_type, no_of_players, boot_value)
};

// Also the reply type of the custom Teen Patti table, which uses only its message and code.
struct PrivateRummyTable {
    QString message;
    int table_id = 0;
    QList<PrivateTableData> table_data;
    QString table_code;
    int code = 0;
    RECORD(message, table_id, table_data, table_code, code)
};

using JoinTableData = PrivateTableData;

struct JoinRootObject {
    QString message;
    QList<JoinTableData> table_data;
    int code = 0;
    RECORD(message, table_data, code)
};
