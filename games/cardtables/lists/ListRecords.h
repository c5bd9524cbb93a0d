#pragma once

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
