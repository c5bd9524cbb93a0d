/*
 * Holds the shapes into which the bet history calls are read: records for single entries, and
 * reply records that wrap a list of them with the server's code. The loaders of the history page
 * pick the list by a member pointer and the columns by member name, so the spelling here decides
 * which loader a reply can use. Replies that call their list `GameLog` share one template, and the
 * others are written out.
 */
#pragma once

#include "engine/Record.h"

// The replies of the bet histories, one per game as the server names them. Every member is text but `code`.
namespace WalletReplies {

// Carries the four names that `bet` reads: `amount`, `user_amount`, `comission_amount` and
// `added_date`. Renaming one of them breaks the build of the Aviator tab.
struct AviatorgamehistorGameData {
    QString id, dragon_tiger_id, user_id, bet, bet_status, amount, winning_amount, user_amount,
        comission_amount, added_date, status, name, avatar;
    RECORD(id, dragon_tiger_id, user_id, bet, bet_status, amount, winning_amount, user_amount,
           comission_amount, added_date, status, name, avatar)
};

// The list is called `game_data`, so the Aviator tab names it to `fetch` itself and cannot use
// `room`.
struct AvaitorGameHistoryDataList {
    QList<AviatorgamehistorGameData> game_data;
    int code = 0;
    RECORD(game_data, code)
};

// The rooms' rows differ only in the name of their round's id.
#define PARLOUR_ROOM_ENTRY(Name, round)                                                                      \
    struct Name {                                                                                            \
        QString id, round, user_id, bet, amount, winning_amount, user_amount, comission_amount, added_date,  \
            room_id;                                                                                         \
        RECORD(id, round, user_id, bet, amount, winning_amount, user_amount, comission_amount, added_date,   \
               room_id)                                                                                      \
    };
// The second argument becomes a member's name: `ABGameLogEntry` gets a text called
// `ander_baher_id`, and no struct has a member called `round`.
PARLOUR_ROOM_ENTRY(ABGameLogEntry, ander_baher_id)
PARLOUR_ROOM_ENTRY(GameLogHeadAndtail, head_tail_id)
PARLOUR_ROOM_ENTRY(sevenGameLogEntry, seven_up_id)
#undef PARLOUR_ROOM_ENTRY

// These rows also say from which pockets the stake came.
#define PARLOUR_POCKET_ENTRY(Name, round)                                                                    \
    struct Name {                                                                                            \
        QString id, round, user_id, bet, amount, winning_amount, user_amount, comission_amount,              \
            minus_unutilized_wallet, minus_winning_wallet, minus_bonus_wallet, added_date, room_id;          \
        RECORD(id, round, user_id, bet, amount, winning_amount, user_amount, comission_amount,               \
               minus_unutilized_wallet, minus_winning_wallet, minus_bonus_wallet, added_date, room_id)       \
    };
PARLOUR_POCKET_ENTRY(AnimalRouletteGameLogEntry, animal_roulette_id)
PARLOUR_POCKET_ENTRY(BaccaratGameLogEntry, baccarat_id)
PARLOUR_POCKET_ENTRY(ColorPredictionGameLogEntry, color_prediction_id)
PARLOUR_POCKET_ENTRY(DNTGameLogEntry, dragon_tiger_id)
PARLOUR_POCKET_ENTRY(RouletteGameLog, roulette_id)
#undef PARLOUR_POCKET_ENTRY

struct JhandiMundaLogEntry {
    // The same members as the pocket rows above except for `room_id`, which is why the macro does
    // not serve here.
    QString id, jhandi_munda_id, user_id, bet, amount, winning_amount, user_amount, comission_amount,
        minus_unutilized_wallet, minus_winning_wallet, minus_bonus_wallet, added_date;
    RECORD(id, jhandi_munda_id, user_id, bet, amount, winning_amount, user_amount, comission_amount,
           minus_unutilized_wallet, minus_winning_wallet, minus_bonus_wallet, added_date)
};

// Note `commission_amount` with two "m"s, where most rows here have `comission_amount`;
// `poolRummy` relies on that spelling. The pool and the deal tables are both read into this row.
struct PoolGameLogEntry {
    QString game_id, user_id, action, amount, user_amount, winning_amount, commission_amount, added_date;
    RECORD(game_id, user_id, action, amount, user_amount, winning_amount, commission_amount, added_date)
};

// Poker uses this row too, under the name `PokerLogEntry`, so a change here touches both games.
// They fill the second column differently: `pointRummy` shows `game_id`, while poker goes through
// `bet` and shows `amount`.
struct PointRummyGameLogEntry {
    QString game_id, user_id, action, amount, user_amount, comission_amount, added_date;
    RECORD(game_id, user_id, action, amount, user_amount, comission_amount, added_date)
};
using PokerLogEntry = PointRummyGameLogEntry;

// The stake is called `invest` and the commission `admin_commission`, so this row has its own
// column function, `teenPatti`.
struct TeenPattiGameLog {
    QString game_id, invest, winning_amount, admin_commission, added_date, table_type;
    RECORD(game_id, invest, winning_amount, admin_commission, added_date, table_type)
};

/// The replies whose list is called "GameLog".
template <class Entry>
struct GameLogReply {
    // `room` takes the address of this member and derives the row type from its `value_type`, so
    // both the name and the list type must stay as they are.
    QList<Entry> GameLog;
    QString MinRedeem, message;
    int code = 0;
    RECORD(GameLog, MinRedeem, message, code)
};
using ABGameLogData = GameLogReply<ABGameLogEntry>;
using HTGameDataHistory = GameLogReply<GameLogHeadAndtail>;
using sevenRootObject = GameLogReply<sevenGameLogEntry>;
using DNTRootObject = GameLogReply<DNTGameLogEntry>;
using AnimalRouletteGameLogResponse = GameLogReply<AnimalRouletteGameLogEntry>;
using BaccaratGameLogResponse = GameLogReply<BaccaratGameLogEntry>;
using ColorPredictionGameLogResponse = GameLogReply<ColorPredictionGameLogEntry>;
using RouletteGameHis = GameLogReply<RouletteGameLog>;
using PoolGameLogResponse = GameLogReply<PoolGameLogEntry>;

// The entries suit `bet`, but the list has its own name, so the tab passes list and column to
// `fetch` separately.
struct JhandiMundaLogResponse {
    QList<JhandiMundaLogEntry> JhandiMundalog;
    QString message;
    int code = 0;
    RECORD(JhandiMundalog, message, code)
};

// Its list is `RummyGameLog`, while the pool and deal replies use `GameLog`; the three are
// therefore not interchangeable.
struct PointRummyGameLogResponse {
    QList<PointRummyGameLogEntry> RummyGameLog;
    QString message;
    int code = 0;
    RECORD(RummyGameLog, message, code)
};

// Only the list's name, with a small "l" in `Pokerlog`, sets this reply apart from the one for
// point rummy.
struct PokerLogResponse {
    QList<PokerLogEntry> Pokerlog;
    QString message;
    int code = 0;
    RECORD(Pokerlog, message, code)
};

struct TPRootObject {
    // The member has the same name as its element type. The qualified type keeps the two apart;
    // unqualified, the name would change its meaning inside the struct, which C++ does not allow.
    QList<WalletReplies::TeenPattiGameLog> TeenPattiGameLog;
    QString message;
    int code = 0;
    RECORD(TeenPattiGameLog, message, code)
};

} // namespace WalletReplies
