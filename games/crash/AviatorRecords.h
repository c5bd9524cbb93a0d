#pragma once

#include "engine/Record.h"

// The crash game's replies. Members that the client never reads are left out.

/// One flight as the "Game" event describes it. It is read by hand (see `readFlight`), because its members
/// may come as numbers or as texts.
struct AviatorGameData {
    float time = 0; ///< The multiplier at which the flight crashes.
    float game_id = 0;
    float sec = 0; ///< How long the flight lasts, in seconds.
};

struct ResultData {
    int id = 0; ///< The bet's id; 0 when no bet was recorded.
    RECORD(id)
};

/// The reply of a place-bet call.
struct BetResponse {
    ResultData result;
    int code = 0;
    QString message;
    RECORD(result, code, message)
};

/// The player's account row, of which the game reads only the balance.
struct AviatorRedeemData {
    QString wallet; ///< As sent: a single-precision number would lose the cents of a large balance.
    RECORD(wallet)
};

/// The reply of a cancel call.
struct AviatorCancelBet {
    QString message;
    std::optional<AviatorRedeemData> data;
    int code = 0;
    RECORD(message, data, code)
};

/// The reply of a cash-out call. The win shown is the sum of the two amounts.
struct AviatorRedeemUserData {
    int code = 0;
    std::optional<AviatorRedeemData> data;
    float user_winning_amt = 0;
    float admin_winning_amt = 0;
    QString message;
    RECORD(code, data, user_winning_amt, admin_winning_amt, message)
};

/// One bet of the all-bets or my-bets list.
struct AviatorgamehistorGameData {
    QString id, user_id, amount, winning_amount, name, avatar;
    RECORD(id, user_id, amount, winning_amount, name, avatar)
};

struct AvaitorGameHistoryDataList {
    QList<AviatorgamehistorGameData> game_data;
    int code = 0;
    RECORD(game_data, code)
};

/// One past crash; only its multiplier is shown.
struct AviatorBlastGameData {
    QString id, blast_time;
    RECORD(id, blast_time)
};

struct AviatorBlastRoot {
    QList<AviatorBlastGameData> game_data;
    int code = 0;
    RECORD(game_data, code)
};
