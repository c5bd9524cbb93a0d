#pragma once

#include "engine/Behaviour.h"
#include "games/ludo/CoockieMovementOffline.h"
#include "games/ludo/LudoBoard.h"
#include "games/ludo/LudoNumberPlayerControlOffline.h"
#include "games/ludo/SocketNumberEventReceiverOffline.h"

#include <QQmlListProperty>
#include <QVariantList>

/// The rules of a match, on the game clock and the app's random source: turns, rolls, moves, captures,
/// scores and the end of the match in each mode. It knows no screen; the board draws its places and tokens
/// and forwards taps to it.
class LudoNumberGsNewOffline : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene's manager holds the match.")
    Q_PROPERTY(QQmlListProperty<CoockieMovementOffline> tokens READ tokenList CONSTANT)
    Q_PROPERTY(QQmlListProperty<LudoNumberPlayerControlOffline> places READ placeList CONSTANT)

public:
    enum class Phase { Idle, Countdown, Waiting, Rolling, Deciding, Choosing, Moving, Finished };
    Q_ENUM(Phase)

private:
    SHOWN(Phase, phase, Phase::Idle)
    /// The start countdown's seconds; 0 when it does not show.
    SHOWN(int, countdown)
    /// The "DICE" clock as "mm:ss"; empty when it does not show.
    SHOWN(QString, clockText)
    /// "NUMBER": the values of the strip, the entry of the current own turn and the moves left.
    SHOWN(QList<int>, numbers)
    SHOWN(int, numberCurrent, -1)
    SHOWN(int, movesLeft)
    /// The same seat plays again.
    SHOWN(bool, extraMove)
    /// The tie-break's lines and its announcement.
    SHOWN(bool, tieBreakShown)
    SHOWN(QString, tieBreakText)
    SHOWN(QVariantList, tieBreakLines)
    /// The result panel and its rows: name, score, amount, winType and whether it is the own seat.
    SHOWN(bool, resultShown)
    SHOWN(QVariantList, results)
    /// How the match ended for seat 0: "win", "loss" or "tie".
    SHOWN(QString, ownResult)
    SHOWN(int, prize)

public:
    struct Timing {
        Seconds countdownTick = 1s;
        Seconds decision = 0.2s;
        Seconds numberDecision = 1s;
        Seconds roll = 0.44s;
        /// Between two steps of a walk, and back home for a captured token.
        Seconds movedelay = 0.16s;
        Seconds killStep = 0.01s;
        Seconds settle = 0.5s;
        Seconds extraTurn = 0.7s;
        Seconds result = 1s;
        Seconds dicePlay = 300s;
    };

    LudoNumberGsNewOffline();

    SocketNumberEventReceiverOffline receiver{*this};
    Timing timing;
    /// Called once per match with seat 0's result and the chips that it wins.
    std::function<void(const QString& winType, int chips)> settled;

    int winnerId = -1;
    bool isTie = false;
    bool isTokenReachHome = false;
    bool tokenMovement = false;
    bool isCukiKillNumberMode = false;
    int maxScore = 0;
    int duplicateCount = 0;
    /// Seconds left on the "DICE" clock.
    double configTime = 0;
    /// The turn ring's time in "NUMBER".
    int turnTimer = 10;
    /// A table server decides: the match only shows what its events say.
    bool remote = false;
    /// The seat of this phone's player, who sits at place 0.
    int ownSeat = 0;

    // The flow, in the order in which a turn meets it.
    void GameTimerStart(int seconds);
    void MainTimer(double seconds);
    void UserTurnStart(const UserTimeStart& turn);
    void DiceAnimationStart(int diceValue, int seatIndex);
    void TurnChange();
    void MoveToken(CoockieMovementOffline* token);
    void TokenMove();
    void ChangeUserTurn();
    void ChangeTurnSeatIndex();
    int ChangeIndex(int seat) const;
    void BotMoveToken();
    void BotTokenMovement();
    void BotTurnDiceAnimation();
    bool CheckFinishBattle() const;
    void CheckWinner();
    void BattleFinishUserData();

    bool CheckPossibleTokenMove() const;
    bool CheckAllCookieAtHome() const;
    bool CheckOneCookieAtHome() const;

    /// The player taps the die of a place, or a token.
    Q_INVOKABLE void rollTapped(int place);
    Q_INVOKABLE void OnPointerDown(CoockieMovementOffline* token);
    /// The centre of a place's path cell, in grid cells.
    Q_INVOKABLE QPointF cellPoint(int place, int index) const {
        return QPointF(LudoBoard::cellAt(place, index)) + QPointF(0.5, 0.5);
    }

    /// The seated tokens of a seat, by `cookieStaticIndex`.
    QList<CoockieMovementOffline*> tokensOf(int seat) const;
    int placeOf(int seat) const;
    bool isHuman(int seat) const;
    int currentSeat() const { return receiver.userStartIndex; }
    LudoNumberPlayerControlOffline* placeView(int place) const { return places_.value(place); }
    QList<CoockieMovementOffline*> allTokens() const { return tokens_; }
    int scoreOf(int seat) const;
    /// Seats the players of the join record and lays out the board for the mode.
    void seatPlayers();
    /// A table server's roll: only its presentation.
    void showRoll(int seat, int value);
    /// Puts a seat's tokens on the cells that a rejoin names.
    void restoreTokens(int seat, const QList<int>& cells);
    void restoreTurn(int seat, double remaining);
    /// Ends the match with the rows that a table server sent.
    void finishWith(const BattleFinish& result);
    void hideSeat(int seat);
    void stopClock() { clock_.cancel(); }
    int seatCount() const { return receiver.maxPlayer; }

signals:
    /// A sound of the match: "turn", "dice", "step", "safe", "home", "kill", "win", "lose", "tick",
    /// "tickStop".
    void played(const QString& effect);
    void ownTurn();
    /// Any seat's turn has started, or a rejoin has restored one.
    void turnStarted();

private:
    QQmlListProperty<CoockieMovementOffline> tokenList() { return {this, &tokens_}; }
    QQmlListProperty<LudoNumberPlayerControlOffline> placeList() { return {this, &places_}; }

    Task<> Movement(CoockieMovementOffline* token, int steps);
    Task<> KillMove(CoockieMovementOffline* token);
    Task<> settle(CoockieMovementOffline* mover);
    /// Captures the first token of another seat on the cell unless it is safe.
    CoockieMovementOffline* CheckTokenKill(CoockieMovementOffline* mover);
    void CoockieKill(CoockieMovementOffline* mover, CoockieMovementOffline* victim);
    QList<CoockieMovementOffline*> candidates() const;
    void highlightMovable();
    void clearHighlights();
    void writeScores();
    void addScore(int seat, int change);
    void startRing(int place, double seconds);
    void stopRings();
    void tickClock();
    /// Seconds as "mm:ss".
    static QString clockOf(int seconds);
    /// The first end of a match stops everything that could end it again.
    bool end();
    void TieBreaker(const QList<int>& seats);
    void SetWinType(int seat);
    void SetWinTypeForTie();
    void BattleFinishBorad();
    void CockieManage(int cellId);
    void place(CoockieMovementOffline* token);
    QList<CoockieMovementOffline*> standingOn(int cellId) const;
    int cellOf(const CoockieMovementOffline* token) const;

    QList<CoockieMovementOffline*> tokens_;
    QList<LudoNumberPlayerControlOffline*> places_;
    Subscription ringTimers_[2];
    Subscription clock_;
    quint64 arrivals_ = 0;
    bool settledOnce_ = false;
};
