#pragma once

#include "core/Configuration.h"
#include "engine/Behaviour.h"
#include "engine/Rows.h"
#include "games/rummy/HandController.h"
#include "games/rummy/RummyRecords.h"
#include "games/rummy/TableLink.h"
#include "games/rummy/TurnTimer.h"

#include <QImage>

/// A seat around the table; seat 0 is the player's own.
struct SeatRow {
    QString userId;
    QString name;
    QString amount;
    QImage image;
    bool empty = true;
    bool bot = false;
    bool dropped = false;
    /// Seated but not dealt into the running game.
    bool standby = false;
    bool turn = false;
    double value = 0;
    QString seconds;
    RECORD(userId, name, amount, image, empty, bot, dropped, standby, turn, value, seconds)
};

/// One player's line in the result of a game.
struct ResultRow {
    QString userId, name, score, win, extra, status;
    /// Codes, with "Empty" for the gap between two groups.
    QStringList cards;
    /// The player showed no cards: backs are drawn.
    bool backs = false;
    RECORD(userId, name, score, win, extra, status, cards, backs)
};

struct PointsRow {
    QStringList cells;
    RECORD(cells)
};

/// A rummy table: the connection of the point, pool and deal tables. It seats the players, pulls and
/// applies the status on every "trigger", runs the turn bars, keeps the open pile, shows the result of a
/// finished game, counts down to the next and leaves. The variants add their namespace, join record, texts
/// and how a finished game ends the series.
class RummyTable : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each table has its own kind")
    Q_PROPERTY(HandController* hand READ hand CONSTANT)
    ROWS(SeatRow, seats)
    ROWS(ResultRow, results)
    ROWS(PointsRow, pointsRows)
    SHOWN(QString, title)
    SHOWN(QString, info)
    SHOWN(QString, gameidtext)
    SHOWN(QString, sockettimertext)
    SHOWN(QString, connectiontext)
    /// The waiting label: the countdown's number or "Lets Start!!!".
    SHOWN(QString, join)
    SHOWN(bool, joinShown, false)
    SHOWN(bool, twoSeats, false)
    /// 0 waiting, 1 running, 2 finished.
    SHOWN(int, phase, 0)
    SHOWN(QString, pileCard)
    SHOWN(QString, wildCard)
    SHOWN(bool, placeholderglow, false)
    SHOWN(bool, discardglow, false)
    SHOWN(bool, finishdeskglow, false)
    SHOWN(bool, resultShown, false)
    /// The result view's closing part in place of its next-game part.
    SHOWN(bool, closing, false)
    SHOWN(QString, countdownText)
    SHOWN(QString, resultJoker)
    SHOWN(bool, hasPointsTable, false)
    SHOWN(bool, pointsShown, false)
    SHOWN(QStringList, pointsHeader)
    SHOWN(bool, leaving, false)

public:
    struct Variant {
        QString title;
        QString nameSpace;
        Address status;
        /// The seats of the table; six when it names no key.
        StoredText players;
        StoredText boot;
        int firstCountdown = 5;
        int nextCountdown = 10;
        bool pointsTable = false;
    };

    RummyTable(Variant variant, QObject* parent = nullptr);
    ~RummyTable() override;

    HandController* hand() const { return hand_.get(); }
    TableLink& link() { return link_; }
    const QString& gameID() const { return gameID_; }

    void Start() override;

    Q_INVOKABLE void leave();
    Q_INVOKABLE void showpoints();
    Q_INVOKABLE void closeshowpoints();
    Q_INVOKABLE void closeResult() { resultShown = false; }
    Q_INVOKABLE bool isWild(const QString& code) const;

signals:
    /// A card back flies between the deck or the pile and a seat: "deck", "pile" or "seat".
    void cardFlew(int seat, const QString& from, const QString& to);

protected:
    /// The "get-table" record of this variant.
    virtual QByteArray joinRecord() const = 0;
    virtual QByteArray leaveRecord() const = 0;
    /// The "start-game" record; the player's id and token unless a variant says more.
    virtual QByteArray startRecord() const;
    /// A game has finished; `body` is the status as it came.
    virtual void finishGame(const QByteArray& body, const CachetaGameData& status) = 0;
    /// Reads what a variant takes from every status.
    virtual void readStatus(const QByteArray& /*body*/) {}
    virtual std::unique_ptr<RummyTurnTimer> makeTimer() const = 0;
    /// A seat's wallet as its label shows it.
    virtual QString walletText(const QString& wallet) const;
    /// Fills `pointsHeader` and `pointsRows` for the points table.
    virtual void fillPointsTable() {}
    void setHand(std::unique_ptr<HandController> hand) { hand_ = std::move(hand); }

    // For the endings
    /// Reads the result and opens its view.
    void showResult(const QByteArray& body);
    void startCountdown(int seconds);
    /// The result view ends the series with a message and no countdown.
    void closeSeries(const QString& message);
    const CachetaGameData& latest() const { return latest_; }

    Variant variant_;
    int countdownTime_ = 5;

private:
    void joined(const SocketResponse& reply);
    void trigger(const QString& text);
    Task<> pull();
    void apply(const QByteArray& body);
    void seat(const QList<TableUser>& users);
    void turn(const QString& chaal);
    void timerTick(const QString& text);
    void refreshSeat(int seat);
    Task<> countdown(int seconds);
    void resetTable();
    void goHome();
    int seatOf(const QString& userId) const;

    TableLink link_;
    std::unique_ptr<HandController> hand_;
    std::vector<std::unique_ptr<RummyTurnTimer>> timers_;
    SocketResponse socketResponse_;
    CachetaGameData latest_;
    RummyGameData gameData_;
    QString gameID_;
    QStringList cardNames_;
    QString currentchaalid_;
    int chaaltimer_ = 0;
    bool in_game_ = true;
    /// A running game has been seen since the last wait.
    bool isgamestarted_ = false;
    /// The hand of the running game has been asked for.
    bool gamestarted_ = false;
    bool waitforchaal_ = false;
    bool iamagameuser_ = false;
    bool Done = false;
    bool seatZeroHadTurn_ = false;
    bool wentHome_ = false;
    Routine pulling_;
    Routine counting_;
    Subscription turnGrant_;
    Subscription leavingLater_;
    /// Pictures by file name, so a status does not fetch them again.
    QHash<QString, QImage> pictures_;
    std::list<Routine> fetching_;
};
