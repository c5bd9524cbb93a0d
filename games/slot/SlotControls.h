#pragma once

#include "PayTable.h"
#include "engine/Behaviour.h"
#include "uikit/tween/TweenIntValue.h"

class SlotController;
class SlotPlayer;

/// Holds reels still for a higher bet multiplier. Only counts while `active`.
class HoldFeature : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The controls make their hold")
    SHOWN(bool, active)
    SHOWN(QList<bool>, holdReels)
    SHOWN(QString, multiplierText)

public:
    explicit HoldFeature(QObject* parent = nullptr) : QObject(parent) {}

    void setReels(int reels) { holdReels = QList<bool>(reels, false); }
    /// A hold button's toggle.
    Q_INVOKABLE void press(int reel, bool on);
    int multiplier() const;
    bool isHeld(int reel) const { return active && holdReels.value().value(reel); }

    int maxHold = 2;
    int betMultiplier_1 = 2, betMultiplier_2 = 4, betMultiplier_3 = 6, betMultiplier_4 = 8;

signals:
    void changed();

private:
    QList<int> heldOrder_;
};

/// Runs the coin fountains of an open jackpot window, one after another, until it closes.
class JackPotController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The controls make their jackpot window")
    EDITED(int, fountains, 3)

public:
    explicit JackPotController(QObject* parent = nullptr) : Behaviour(parent) {}

    void play();
    void stop() { loop_.stop(); }

    QString coinsClip = ":/art/Slot/jackpot-coins.wav";

signals:
    /// The fountain should throw its coins now.
    void throwCoins(int fountain);

private:
    Task<> coinsFountains();

    Routine loop_;
};

/// The player's choices on the machine (line bet, lines, auto and free spins, jackpots) with their labels,
/// and the way into a spin.
class SlotControls : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The manager makes its controls")
    SHOWN(int, LineBet)
    SHOWN(int, SelectedLinesCount)
    SHOWN(int, FreeSpins)
    SHOWN(bool, Auto)
    SHOWN(int, AutoSpinsCounter)
    SHOWN(int, AutoSpinCount, 1)
    SHOWN(int, MiniJackPot)
    SHOWN(int, MaxiJackPot)
    SHOWN(int, MegaJackPot)
    SHOWN(QString, LineBetSumText)
    SHOWN(QString, TotalBetSumText)
    SHOWN(QString, LinesCountText)
    SHOWN(QString, FreeSpinText)
    SHOWN(QString, FreeSpinCountText)
    SHOWN(QString, AutoSpinsCountText)
    SHOWN(QString, InfoText)
    SHOWN(QString, WinAmountText)
    SHOWN(QString, MiniJackpotAmountText)
    SHOWN(QString, MaxiJackpotAmountText)
    SHOWN(QString, MegaJackpotAmountText)
    SHOWN(QString, spinButtonText, "Hold for AutoSpin")
    /// Whether the screen's buttons, and the auto-spin button, take taps.
    SHOWN(bool, controlsActive, true)
    SHOWN(bool, autoSpinActive, true)
    /// The jackpot window that is open, 0 for none.
    SHOWN(int, jackPotShown)
    SHOWN(QString, jackPotAmountText)
    PART(HoldFeature, hold)
    PART(JackPotController, jackPotController)
    Q_PROPERTY(int minLineBet MEMBER minLineBet CONSTANT)

public:
    explicit SlotControls(QObject* parent = nullptr);
    void Start() override;

    void connectTo(SlotController* machine, SlotPlayer* player);

    Q_INVOKABLE void Spin_Click();
    Q_INVOKABLE void AutoSpin_Click();
    Q_INVOKABLE void LineBetPlus_Click() { SetLineBet(LineBet + 5); }
    Q_INVOKABLE void LineBetMinus_Click() { SetLineBet(LineBet - 5); }
    Q_INVOKABLE void MaxBet_Click();
    Q_INVOKABLE void LinesPlus_Click() { SetSelectedLinesCount(SelectedLinesCount + 1, true); }
    Q_INVOKABLE void LinesMinus_Click() { SetSelectedLinesCount(SelectedLinesCount - 1, false); }
    Q_INVOKABLE void AutoSpinPlus_Click() { SetAutoSpinsCount(AutoSpinCount + 1); }
    Q_INVOKABLE void AutoSpinMinus_Click() { SetAutoSpinsCount(AutoSpinCount - 1); }
    /// The spin button: a press leaves auto mode; held for more than 2 s outside it, it starts auto mode.
    Q_INVOKABLE void spinPressed();
    /// A release outside auto mode spins.
    Q_INVOKABLE void spinReleased();

    /// Never below `minLineBet`: a stake of nothing, or less, is no bet.
    void SetLineBet(int value);
    void SetSelectedLinesCount(int count, bool burn);
    void SetAutoSpinsCount(int count);
    void IncAutoSpinsCounter();
    void ResetAutoSpinsMode();
    void SetJackPotCount(int count, JackPotType type);
    void SetMiniJackPotCount(int count) { SetJackPotCount(count, JackPotType::Mini); }
    void SetMaxiJackPotCount(int count) { SetJackPotCount(count, JackPotType::Maxi); }
    void SetMegaJackPotCount(int count) { SetJackPotCount(count, JackPotType::Mega); }
    void AddMiniJackPot(int count) { SetMiniJackPotCount(MiniJackPot + count); }
    void AddMaxiJackPot(int count) { SetMaxiJackPotCount(MaxiJackPot + count); }
    void AddMegaJackPot(int count) { SetMegaJackPotCount(MegaJackPot + count); }
    void LoadMiniJackPot() { loadJackPot(JackPotType::Mini); }
    void LoadMaxiJackPot() { loadJackPot(JackPotType::Maxi); }
    void LoadMegaJackPot() { loadJackPot(JackPotType::Mega); }
    int jackPot(JackPotType type) const;
    int jackPotStart(JackPotType type) const;
    void JPWinShow(int coins, JackPotType type);
    Q_INVOKABLE void JPWinCancel();
    void SetControlActivity(bool active, bool autoSpin);

    void Refresh();
    void RefreshJackPots();
    void RefreshBetLines();
    void RefreshSpins();

    int TotalBet() const { return LineBet * SelectedLinesCount * hold.multiplier(); }
    bool HasFreeSpin() const { return FreeSpins > 0; }
    /// The store's keys begin with this: the scene and its build index.
    QString Prefix() const;

    int miniStart = 10, maxiStart = 20, megaStart = 1000;
    bool saveData = false;
    int minLineBet = 5, maxLineBet = 20, defLineBet = 20;
    bool autoPlayFreeSpins = true;
    int defAutoSpins = 1, maxAutoSpins = 2147483647;

signals:
    void ChangeMiniJackPotEvent(int amount);
    void ChangeMaxiJackPotEvent(int amount);
    void ChangeMegaJackPotEvent(int amount);
    void LoadMiniJackPotEvent(int amount);
    void LoadMaxiJackPotEvent(int amount);
    void LoadMegaJackPotEvent(int amount);
    void ChangeTotalBetEvent(int totalBet);
    void ChangeLineBetEvent(int lineBet);
    void ChangeSelectedLinesEvent(int count, bool burn);
    void ChangeFreeSpinsEvent(int count);
    void ChangeAutoSpinsEvent(int count);
    void ChangeAutoSpinsCounterEvent(int counter, int count);
    void ChangeAutoStateEvent(bool on);

public:
    void SetFreeSpins(int count);

private:
    void loadJackPot(JackPotType type);
    QString key(const char* name) const { return Prefix() + name; }

    SlotController* slot_ = nullptr;
    SlotPlayer* player_ = nullptr;
    TweenIntValue winCoinsTween, infoCoinsTween;
    Subscription spinHold_;
    bool pressStartedAuto_ = false;
};

/// "0" or the number with thousands grouped, as the machine's counters show.
QString coinsText(qint64 coins);
