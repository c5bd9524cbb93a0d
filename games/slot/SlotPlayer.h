#pragma once

#include "engine/Behaviour.h"
#include "uikit/tween/TweenIntValue.h"

/// The machine's own counters: its coins, the last spin's win and the level. They stay in the machine:
/// the player's wallet is only ever the figure that a server sent.
class SlotPlayer : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The machine makes its player")
    SHOWN(int, Coins)
    SHOWN(int, WinCoins)
    SHOWN(int, Level)
    SHOWN(double, LevelProgress)

public:
    explicit SlotPlayer(QObject* parent = nullptr) : Behaviour(parent) {}
    void Start() override;

    void SetCoinsCount(int count, bool raiseEvent = true);
    void AddCoins(int count) { SetCoinsCount(Coins + count); }
    void SetWinCoinsCount(int count);
    void AddWinCoins(int count) { SetWinCoinsCount(WinCoins + count); }
    /// Adds the last win to the coins.
    void TakeWin();
    void SetLevel(int level);
    void AddLevel(int levels) { SetLevel(Level + levels); }
    void SetLevelProgress(double progress);
    void AddLevelProgress(double progress) { SetLevelProgress(LevelProgress + progress); }
    bool HasMoneyForBet(int totalBet) const { return totalBet <= Coins; }

    int defCoinsCount = 500, defFBCoinsCount = 100;
    bool useLevelUpReward = true;
    qint64 levelUpReward = 3000;
    bool useBigWinCongratulation = true;
    int minWin = 5000;
    bool saveData = false;
    QString saveCoinsKey = "ts_slot_coins", saveFbCoinsKey = "ts_slot_fbcoins",
            saveLevelKey = "ts_slot_level", saveLevelProgressKey = "ts_slot_level_progress";

signals:
    void ChangeCoinsEvent(int coins);
    void LoadCoinsEvent(int coins);
    void ChangeLevelProgressEvent(double progress);
    void LoadLevelProgressEvent(double progress);
    void ChangeLevelEvent(int level, qint64 reward, bool useReward);
    void LoadLevelEvent(int level);
    void ChangeWinCoinsEvent(int coins);
};

/// The machine's coin label: a rise counts up, a fall or the same number shows at once.
class BalanceGUIController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The machine makes its balance label")
    SHOWN(QString, text, "0")

public:
    explicit BalanceGUIController(SlotPlayer& player);

private:
    /// Made at the load, so that it counts from the coins loaded.
    std::optional<TweenIntValue> balanceTween_;
};
