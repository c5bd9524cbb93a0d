#pragma once

#include "engine/Behaviour.h"
#include "engine/Rows.h"
#include "games/colour/period/PeriodRecords.h"

struct PeriodBetRow {
    QString id, period, name;
    QStringList colours;
    QString size, result, amount;
    /// The bet won something.
    bool paid = false;
    RECORD(id, period, name, colours, size, result, amount, paid)
};

struct PeriodRoundRow {
    QString period, number, size;
    QStringList colours;
    RECORD(period, number, size, colours)
};

/// A bead of the five-result strip: the number and its picture's kind.
struct PeriodFiveRow {
    QString number, kind;
    RECORD(number, kind)
};

struct PeriodDetailRow {
    QString title, value;
    RECORD(title, value)
};

/// The period table's histories, all of the period shown: the player's bets ("My History"), the last
/// rounds ("Game History"), the strip of the last five numbers, and the details of one bet. Each list is
/// filled by its newest load only.
class ColourHistories : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    ROWS(PeriodBetRow, mine)
    ROWS(PeriodRoundRow, rounds)
    ROWS(PeriodFiveRow, five)
    ROWS(PeriodDetailRow, details)
    /// Game History is the list shown, else My History.
    SHOWN(bool, gamehistorybool, true)
    SHOWN(bool, loading, false)
    SHOWN(bool, detailsShown, false)

public:
    static constexpr int shownRows = 11, shownFive = 5;

    /// The family of the period shown, such as "ColorPrediction1Min".
    std::function<QString()> family;

    /// Loads the list shown.
    void reload();
    void loadFive();

    Q_INVOKABLE void clickedmyhistory();
    Q_INVOKABLE void clickedgamehistory();
    /// The details of one of My History's rows.
    Q_INVOKABLE void ShowDetails(int row);
    Q_INVOKABLE void hideDetails() { detailsShown = false; }

    static QList<PeriodBetRow> myRows(const historyGameDataList& reply);
    static QList<PeriodRoundRow> gameRows(const CPGameHistoryWinningData& reply);
    static QList<PeriodFiveRow> fiveRows(const CPGameHistoryWinningData& reply);
    /// The detail panel's rows; `period` is the round that the bet was placed in.
    static QList<PeriodDetailRow> detailRows(const BetIdDetails& bet, const QString& period);

private:
    Task<> MyHistory();
    Task<> GameHistory();
    Task<> Fivecoingamehistory();
    Task<> DetailHistory(QString betId, QString period);
    QString address(const QString& call) const;

    Routine list_, five_, details_;
};
