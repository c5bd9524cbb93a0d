#pragma once

#include "engine/Behaviour.h"
#include "engine/net/Socket.h"
#include "games/crash/AviatorHistory.h"
#include "games/crash/BetPanel.h"
#include "games/crash/YAxisMovement.h"

#include <QImage>

/// The crash screen: its connection to the live table, the round as the server describes it, the two bet
/// panels, the flight view, the histories and the header. It decides nothing: the server's flight record
/// says where the multiplier goes and when it ends.
class AviatorManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

    // The big multiplier, and whether its label shows.
    SHOWN(QString, amount, "1.00x")
    SHOWN(bool, amountShown)
    /// The waiting message and picture of the countdown.
    SHOWN(bool, waiting, true)
    /// The countdown picture that shows: n - 1 for n seconds left; -1 for none.
    SHOWN(int, countdownPicture, -1)
    SHOWN(QString, UserNameText)
    SHOWN(QString, UserWalletText)
    SHOWN(QVariant, UserProfilePic)
    /// Counts the rounds announced, which restarts the background's drift.
    SHOWN(int, announcedRounds)
    /// From the flight record until the flight view's reset after the crash.
    SHOWN(bool, game_start)
    /// While the plane flies.
    SHOWN(bool, isFlyStart)
    /// Seconds since take-off, as the multiplier routine counts them.
    SHOWN(double, flightTime)
    /// The multiplier now, rounded to two decimals; a cash-out sends exactly this.
    SHOWN(float, multiply_timer, 1)

    PART(BetPanel, panel1, *this, StakeRules{.least = 10, .minusSetsStep = false})
    PART(BetPanel, panel2, *this, StakeRules{.least = 1000, .minusSetsStep = true})
    PART(YAxisMovement, y_axis_object, *this)
    PART(AviatorHistory, history)

public:
    AviatorManager();
    ~AviatorManager() override;

    void Start() override;

    Q_INVOKABLE void Disconnect();
    Q_INVOKABLE void OnMusicToggleChanged(bool on);
    Q_INVOKABLE void OnSoundToggleChanged(bool on);

    /// Shows the big multiplier, which the flight's routine keeps up to date; the flight view calls it when
    /// its pictures start.
    void Calc() { amountShown = true; }
    /// Starts a wallet refresh and shows its result in the header.
    void updatedata();

    /// The id of the next round; empty until the server names one.
    QString game_id;
    /// The last countdown text.
    QString time;
    AviatorGameData game_data;
    /// The flight of `game_data` is under way, as the client counts it.
    bool flying = false;

private:
    void OnConnected();
    void OnNextGameID(const QString& id);
    void OnGetAviatorTimer(const QString& seconds);
    void onNewMessage(const QString& record);
    void OnGetAviatorBlast(const QString& text);
    Task<> timer(AviatorGameData flight);
    Task<> refreshWallet();
    Task<> loadPicture(QString fileName);
    void burstfromserver();
    void nextGame();
    void forEachPanel(const std::function<void(BetPanel&)>& action);

    std::unique_ptr<Socket> Manager;
    Routine multiplier_;
    /// The crash that the current flight record announced; a newer record replaces it.
    Subscription crash_;
};
