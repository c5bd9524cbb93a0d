#pragma once

#include "engine/Behaviour.h"
#include "games/crash/FlightRules.h"

class AviatorManager;

/// One of the crash screen's two bet panels: its stake, its bet and the requests that place, cancel and cash
/// it out. A panel holds at most one bet at a time, whether it waits for a reply or for the flight.
class BetPanel : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The crash screen makes its own two panels")

public:
    enum class State {
        Idle,       ///< The bet button shows.
        Placing,    ///< The place-bet request is out.
        Placed,     ///< A bet waits for its flight; cancel shows.
        Cancelling, ///< The cancel request is out; the bet stands until the server takes it back.
        Flying,     ///< The bet rides the flight; cash-out shows.
        CashingOut, ///< The cash-out request is out.
    };
    Q_ENUM(State)

    SHOWN(State, state, State::Idle)
    /// The stake label, and the bet button's caption.
    SHOWN(QString, bet_text)
    SHOWN(QString, put_bet_amount)
    /// What the bet would win now, and whether it shows.
    SHOWN(QString, multiply_text)
    SHOWN(bool, multiplyShown)
    /// The status line; empty when hidden.
    SHOWN(QString, bet_placed_text)
    /// The balance as this panel last saw it.
    SHOWN(QString, coins_text)
    /// Places the same stake again after every crash.
    EDITED(bool, autoBet)
    SHOWN(bool, showsBet)
    SHOWN(bool, showsCancel)
    SHOWN(bool, showsCashOut)
    /// A request of this panel is out.
    SHOWN(bool, busy)
    /// The stake read when the bet button was last tapped.
    SHOWN(int, bet)

    BetPanel(AviatorManager& manager, StakeRules rules);

    Q_INVOKABLE void putbetbutton();
    Q_INVOKABLE void cancelbetbutton();
    Q_INVOKABLE void reddembutton();
    Q_INVOKABLE void plus();
    Q_INVOKABLE void minus();
    Q_INVOKABLE void fixedamount(int amount);

    // The round, as the manager sees it.
    void flightStarted();
    /// The local crash: a bet still riding is lost.
    void flightEnded();
    /// The server's crash signal.
    void blasted();
    void multiplierChanged(float multiplier);

    /// What plus adds.
    int Initial_Amt = 0;
    /// The id of the panel's bet; 0 for none.
    int bet_id = 0;

signals:
    /// A cash-out was paid; `text` floats up from the panel.
    void won(const QString& text);

private:
    Task<> place(int stake, QString round);
    Task<> cancelBet(int id);
    Task<> RedeemBet(float multiplier, QString round, int id);
    /// Where a bet that the server still holds stands now.
    State standing() const;
    void showStake(Stake stake, const QString& caption);
    void showStatus(const QString& text, std::optional<Seconds> time = {});
    void showresult();
    void becomeIdle();
    void placeAutomatically();

    AviatorManager& manager_;
    const StakeRules rules_;
    /// The round for which the bet was placed.
    QString betRound_;
    /// An auto-bet waits for the bet that rides to be settled.
    bool autoPending_ = false;
    Subscription statusHides_;
};
