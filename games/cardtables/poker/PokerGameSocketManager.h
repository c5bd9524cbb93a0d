#pragma once

#include "engine/Behaviour.h"
#include "engine/Rows.h"
#include "games/cardtables/ChaalSlider.h"
#include "games/cardtables/poker/PokerRecords.h"
#include "games/rummy/TableLink.h"

#include <QImage>

/// A seat at the poker table; seat 0 is the player's own once he is seated.
struct PokerSeatRow {
    QString userId;
    QString name;
    QString wallet;
    QImage image;
    /// What the player has put in this hand, shown once the hand has begun.
    QString amount;
    bool packed = false;
    bool turn = false;
    double value = 0;
    QString seconds;
    bool winner = false;
    /// The two cards: face down while dealt, face up at the showdown, none between hands.
    QStringList cards;
    bool dealt = false;
    /// A computer opponent, which the seat says.
    bool bot = false;
    RECORD(userId, name, wallet, image, amount, packed, turn, value, seconds, winner, cards, dealt, bot)
};

/// The poker table. It joins over "/poker" with the blind chosen in the list, counts down to each hand,
/// pulls the whole table from the status call on every "trigger" and draws it: seats, the player's two
/// cards and the middle cards as the streets open, the moves, the pot and the winner. The server decides
/// every stake, turn and winner.
class PokerGameSocketManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    ROWS(PokerSeatRow, seats)
    SHOWN(bool, waitingtext, false)
    SHOWN(QString, waittext)
    SHOWN(bool, totalbet, false)
    SHOWN(QString, potText)
    SHOWN(bool, buttonspanel, false)
    SHOWN(bool, buttonspanelcheck, false)
    SHOWN(QString, calltext)
    SHOWN(QString, raisetext)
    SHOWN(QString, slidertext)
    SHOWN(QString, typetext)
    SHOWN(QStringList, mycards)
    /// The five places of the middle; "" is a place not yet open.
    SHOWN(QStringList, middlecards)

public:
    explicit PokerGameSocketManager(QObject* parent = nullptr);
    ~PokerGameSocketManager() override;

    void Start() override;
    const QString& gameID() const { return gameID_; }
    int role() const { return role_; }

    Q_INVOKABLE void Check() { chaal("1", "0"); }
    Q_INVOKABLE void Call() { chaal("2", "0"); }
    /// Raises by twice the pot, as the button shows.
    Q_INVOKABLE void Raise();
    Q_INVOKABLE void SliderRaise(double percent);
    Q_INVOKABLE void SliderRaiseButton();
    Q_INVOKABLE void Emit_Pack();
    Q_INVOKABLE void CALL_Leave_table();
    Q_INVOKABLE void home();

signals:
    /// The two cards of each seat fly from the dealer.
    void dealt();
    /// Middle places from `first` to `last` open, each card flying in.
    void middleOpened(int first, int last);
    void coinsWon(int seat);

private:
    void joined(const PokerJoinTableResponse& reply);
    Task<> pull();
    void apply(const QByteArray& body);
    bool seat(const PokerGameData& status);
    void openMiddle(const PokerGameData& status);
    void evaluate(const PokerGameData& status);
    void turn(const PokerGameData& status);
    Task<> countdown();
    Task<> showWinner(PokerGameData status);
    void resetTable();
    void chaal(const QString& type, const QString& amount);
    void timerTick(const QString& text);
    void refreshBar(int seat);
    int seatOf(const QString& userId) const;
    int seatedCount() const;

    TableLink link_;
    std::vector<std::unique_ptr<PokerChaalSlider>> timers_;
    PokerGameData gamedata_;
    QString TableID_;
    QString gameID_;
    QString blind_;
    int role_ = 10;
    int value_ = 0;
    double raiseAmount_ = 0;
    double slideramount_ = 0;
    int chaaltimer_ = 0;
    bool gamestart_ = false;
    bool isstarted_ = false;
    bool gameended_ = false;
    /// The start request went while the link was down, so the server never had it.
    bool startLost_ = false;
    bool wentHome_ = false;
    Routine pulling_;
    Routine counting_;
    Routine ending_;
    Subscription later_;
    QHash<QString, QImage> pictures_;
    std::list<Routine> fetching_;
};
