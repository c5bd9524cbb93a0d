#pragma once

#include "SlotController.h"
#include "SlotControls.h"
#include "SlotRecords.h"
#include "engine/net/Socket.h"
#include "uikit/tween/TweenIntValue.h"

/// One symbol's row of the pay table window: what three, four and five of it pay per unit of line bet.
struct PayRow {
    QString sprite, name, three, four, five;
    RECORD(sprite, name, three, four, five)
};

/// The slot screen's link to the live-table server, which runs the machine in timed rounds: it shows the
/// countdown, posts the player's line bet, writes each round's window into the reels and spins them,
/// lights the server's winning lines and shows the result and the wallet that the server sends.
class SlotManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The machine's own jackpots, free spins, big wins, hold and auto spin; the shipped screen leaves them
    /// off.
    Q_PROPERTY(bool kitFeatures READ read_kitFeatures WRITE setKitFeatures BINDABLE bind_kitFeatures)
    PARLOUR_BINDABLE(bool, kitFeatures)
    SHOWN(QString, timertext)
    SHOWN(bool, timerPulsing)
    SHOWN(QString, UserWalletText)
    SHOWN(QString, WinWalletText, "0")
    SHOWN(QString, BetAmount)
    SHOWN(QString, betCaption, "BET")
    SHOWN(bool, betEnabled)
    /// The bet button's glow while it invites a bet.
    SHOWN(bool, BetAnimator)
    SHOWN(bool, WinAnimation)
    SHOWN(bool, WinPopup)
    SHOWN(bool, LosePopup)
    SHOWN(QString, winPopupText)
    SHOWN(QString, stoptext)
    /// The banner: 0 away, 1 dropping in, 2 leaving.
    SHOWN(int, showstop)
    /// The server's winning lines that are lit, by pay line number.
    SHOWN(QList<bool>, Lines)
    ROWS(PayRow, payRows)
    PART(SlotController, slotController)
    PART(SlotControls, slotControls)

public:
    explicit SlotManager(QObject* parent = nullptr);
    void Start() override;

    void setKitFeatures(bool on);
    Q_INVOKABLE void PutBet();
    Q_INVOKABLE void OnMusicToggleChanged(bool on);
    Q_INVOKABLE void OnSoundToggleChanged(bool on);
    Q_INVOKABLE void OnDisconnect();
    /// Closes the connection and goes home.
    Q_INVOKABLE void leave();

    void OnSlot_TimerResponse(const QString& text);
    void OnSlot_StatusResponse(const QString& text);

    const QString CustomNamespace = "/slot_game";
    std::optional<Slot_RootObject> slotData;
    QList<int> IntReelGrid;
    bool online = false;
    bool IsBetPlaced = false;
    int timecount = 0;

private:
    void OnConnected() {}
    void OnDisconnected();
    void openRound();
    void closeRound(const Slot_GameData& round);
    /// Writes the window into the reels; false, after logging why, when it is not usable.
    bool writeWindow(const QStringList& grid);
    void lightLines(const QList<Slot_Winning>& winnings);
    Task<> lightLinesAtRest(QList<Slot_Winning> winnings);
    Task<> reelsAtRest();
    Task<> placeBet(int round, int amount);
    Task<> getResult(int round);
    Task<> refreshWallet();
    Task<> runBanner();
    void showWallet();
    void showWin(float amount);
    void buildPayRows();

    std::unique_ptr<Socket> Manager;
    Routine banner_;
    std::optional<int> roundId_;
    TweenIntValue winCount_;
    float winTarget_ = 0;
};
