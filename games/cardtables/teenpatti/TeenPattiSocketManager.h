#pragma once

#include "engine/Behaviour.h"
#include "engine/Rows.h"
#include "games/cardtables/ChaalSlider.h"
#include "games/cardtables/teenpatti/TeenPattiRecords.h"
#include "games/rummy/TableLink.h"

#include <QImage>

/// A seat at the Teen Patti table; seat 0 is the player's own.
struct TPSeatRow {
    QString userId;
    QString name;
    QString wallet;
    QImage image;
    bool empty = true;
    bool bot = false;
    /// Dealt into the running game.
    bool playing = false;
    bool packed = false;
    /// "Blind", "Seen" or "".
    QString badge;
    /// The last move, shown for a moment: "Blind", "Blind 2x", "Chaal" or "Chaal 2x".
    QString move;
    bool turn = false;
    double value = 0;
    QString seconds;
    /// 0 green, 1 yellow, 2 red.
    int tint = 0;
    bool winner = false;
    /// Codes of cards lying face up; none while they lie face down.
    QStringList cards;
    RECORD(userId, name, wallet, image, empty, bot, playing, packed, badge, move, turn, value, seconds, tint,
           winner, cards)
};

/// The Teen Patti table. It joins over "/teenpatti", asks for each game, pulls the whole table from the
/// status call on every "trigger" and draws it: seats, badges, the stake on the buttons, coins into the
/// pot, the side show and the show at the end. The server decides every stake, turn and winner.
class TeenPattiSocketManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    ROWS(TPSeatRow, seats)
    SHOWN(QString, info)
    SHOWN(QString, tableIdText)
    SHOWN(QString, bootText)
    SHOWN(QString, potText)
    SHOWN(QString, blindText)
    SHOWN(QString, amounttext, "0.0")
    SHOWN(QString, sockettimertext)
    SHOWN(bool, waiting, false)
    /// 0 to 4 while waiting for the next game, -1 otherwise.
    SHOWN(int, waitimage, -1)
    /// The reconnect panel, from a lost link until the link is back.
    SHOWN(bool, Reconn_Canvas, false)
    // The action panel
    SHOWN(bool, canvas, false)
    SHOWN(bool, blindbtn, false)
    SHOWN(bool, blind2x, false)
    SHOWN(bool, chaalbtn, false)
    SHOWN(bool, chaal2x, false)
    SHOWN(bool, show, false)
    SHOWN(bool, slideshow, false)
    SHOWN(QString, stakeText)
    SHOWN(QString, doubleText)
    SHOWN(bool, seenbool, false)
    // The side show asked of the player
    SHOWN(bool, slideshowcanvas, false)
    SHOWN(QString, slideshowName)
    // The player's own cards once seen, and their hand type
    SHOWN(QStringList, mycards)
    SHOWN(QString, typetext)
    // The show at the end of a game
    SHOWN(bool, showpanel, false)
    SHOWN(QString, myplayername)
    SHOWN(QStringList, mycardsShown)
    SHOWN(QString, opponentplayername)
    SHOWN(QStringList, opponentcards)
    /// 1 the player won the show, -1 the opponent, 0 none yet.
    SHOWN(int, showWinner, 0)
    SHOWN(bool, leaving, false)

public:
    explicit TeenPattiSocketManager(QObject* parent = nullptr);
    ~TeenPattiSocketManager() override;

    void Start() override;
    TableLink& link() { return link_; }
    const QString& gameID() const { return gameID_; }
    const QString& tableID() const { return TableID_; }
    double amount() const { return amount_; }

    // The moves
    Q_INVOKABLE void Chaal();
    Q_INVOKABLE void add() { value_ = 1; }
    Q_INVOKABLE void substract() { value_ = 0; }
    /// Doubles the stake and moves with it.
    Q_INVOKABLE void Blind2x();
    Q_INVOKABLE void Chaal2x();
    Q_INVOKABLE void SeeGame();
    Q_INVOKABLE void CALL_Pack();
    Q_INVOKABLE void GameSideShow();
    Q_INVOKABLE void slideshowyes() { answerSideShow("1"); }
    Q_INVOKABLE void slideshowno() { answerSideShow("0"); }
    Q_INVOKABLE void ShowGame();
    Q_INVOKABLE void leave();

signals:
    /// A coin flies from a seat into the pot, labelled with its amount.
    void coinThrown(int seat, const QString& amount);
    /// The boot of every playing seat goes into the pot as a game begins.
    void bootThrown(int seat);
    /// The cards fly to the seats of the players of a new game.
    void dealt();
    /// Every coin of the pot flies to the winner's seat.
    void coinsWon(int seat);
    /// The coins left on the table are swept away before the next game.
    void coinsCleared();

private:
    void joined(const ApiResponse& reply);
    void started(const TPGameResponse& reply);
    void chaalReply(const QString& text);
    void timerTick(const QString& text);
    Task<> startDelay();
    Task<> pull();
    void apply(const QByteArray& body);
    bool seat(const TPGameResponseData& status);
    void redrawSeats(const TPGameResponseData& status);
    void actionButtons(const TPGameResponseData& status);
    void throwCoin(const TPGameResponseData& status);
    void sideShowReveal(const TPGameResponseData& status);
    void turn(const QString& chaal);
    Task<> revealCards(TPCard cards);
    Task<> endGame(TPGameResponseData status);
    Task<> restart();
    /// Forgets the last game's cards, badges, coins and buttons.
    void clearGame();
    Task<> showMove(int seat, QString move);
    void closePanel();
    void answerSideShow(const QString& type);
    void refreshBar(int seat);
    void goHome();
    void forgetPrivateTable();
    int seatOf(const QString& userId) const;
    TPTableuserData me() const;

    TableLink link_;
    std::vector<std::unique_ptr<ChaalSlider>> timers_;
    TPGameResponseData TPresponseData_;
    QString TableID_;
    QString gameID_;
    /// The game whose end has been shown: each game ends once, however many finished statuses come.
    QString endedGame_;
    /// The game whose deal has been shown.
    QString dealtGame_;
    QString user_type_ = "0";
    QString player_Move_;
    QString moveid_;
    QString showcardid_;
    QString showcanvasid_;
    int value_ = 0;
    double amount_ = 0;
    int chaaltimer_ = 0;
    bool gamestart_ = false;
    bool startinganim_ = false;
    bool gameover_ = false;
    bool slideShowBool_ = false;
    bool Onleavetable_ = false;
    bool wentHome_ = false;
    Routine pulling_;
    Routine starting_;
    Routine ending_;
    Routine revealing_;
    std::list<Routine> moves_;
    Subscription turnLater_;
    Subscription panelLater_;
    Subscription leaveLater_;
    QHash<QString, QImage> pictures_;
    std::list<Routine> fetching_;
};
