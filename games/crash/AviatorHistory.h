#pragma once

#include "engine/Behaviour.h"
#include "engine/Rows.h"
#include "games/crash/AviatorRecords.h"

/// One row of the all-bets or my-bets list.
struct AviatorAllHistoryPrefab {
    QString name, amount, winning_amount;
    /// A QImage: one of the server's avatars for another player of the all-bets list, or none; the
    /// player's own picture shows in the player's rows.
    QVariant avatar;
    /// The bet won something.
    bool paid = false;
    /// The bet is the player's own.
    bool mine = false;
    RECORD(name, amount, winning_amount, avatar, paid, mine)
};

/// A crash point of the strip along the top.
struct LastBlast {
    QString text;
    /// 0 below 2x, 1 below 10x, 2 from 10x, for the pill's colour; the text says it too.
    int tier = 0;
    RECORD(text, tier)
};

/// The crash screen's histories: every player's bets of the period, the player's own, and the last crash
/// points. A newer refresh drops the reply of an older one, and a reply replaces the rows.
class AviatorHistory : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The crash screen makes its own histories")

    ROWS(AviatorAllHistoryPrefab, all_history)
    ROWS(AviatorAllHistoryPrefab, my_history)
    ROWS(LastBlast, last_blasts)
    /// How many rows the all-bets list holds.
    SHOWN(QString, all_bet_amount, "0")

public:
    static constexpr int shownBlasts = 9;

    AviatorHistory();

    /// The screen opened: all bets, then the crash points.
    void enable();
    /// After a crash: the crash points, all bets, my bets.
    void refresh();

    void GetGameHistory();
    void GetMyGameHistory();
    void GetBlastHistory();

private:
    Task<> loadBets(bool everybody);
    Task<> loadBlasts();

    Routine all_, my_, blasts_;
};
