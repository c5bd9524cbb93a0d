/*
 * Holds the machine's coins, last win and level, with setters that clamp at zero, and stores
 * coins, level and progress in Preferences while saveData is set. Start announces its values
 * through the Load signals, the setters theirs through the Change signals. The balance label
 * relies on that split: a load shows at once and sets where counting begins, while a change goes
 * to the tween.
 */
#include "SlotPlayer.h"

#include "SlotControls.h"
#include "core/Configuration.h"
#include "engine/Numbers.h"
#include "engine/platform/Preferences.h"

void SlotPlayer::Start() {
    // The coins start from the wallet's whole part; the wallet itself is not touched.
    defCoinsCount = roundToEven(parseNumber(Configuration::GetWallet()).value_or(0));
    defFBCoinsCount = std::max(0, defFBCoinsCount);
    levelUpReward = std::max<qint64>(0, levelUpReward);
    Preferences& store = *Preferences::Instance;
    Coins = std::max(0, saveData ? store.integer(saveCoinsKey, defCoinsCount) : defCoinsCount);
    emit LoadCoinsEvent(Coins);
    Level = saveData ? store.integer(saveLevelKey) : 0;
    LevelProgress = saveData ? store.number(saveLevelProgressKey) : 0;
    emit LoadLevelEvent(Level);
    emit LoadLevelProgressEvent(LevelProgress);
}

void SlotPlayer::SetCoinsCount(int count, bool raiseEvent) {
    count = std::max(0, count);
    if (count == Coins)
        return;
    Coins = count;
    if (saveData)
        Preferences::Instance->setInteger(saveCoinsKey, count);
    if (raiseEvent)
        emit ChangeCoinsEvent(count);
}

void SlotPlayer::SetWinCoinsCount(int count) {
    WinCoins = std::max(0, count);
    emit ChangeWinCoinsEvent(WinCoins);
}

void SlotPlayer::TakeWin() {
    // The win has to be added before it is cleared, because AddCoins is given WinCoins; with no
    // win the coins neither change nor signal.
    AddCoins(WinCoins);
    SetWinCoinsCount(0);
}

void SlotPlayer::SetLevel(int level) {
    level = std::max(0, level);
    if (saveData)
        Preferences::Instance->setInteger(saveLevelKey, level);
    if (level == Level)
        return;
    Level = level;
    emit ChangeLevelEvent(level, levelUpReward, useLevelUpReward);
}

void SlotPlayer::SetLevelProgress(double progress) {
    if (progress >= 100) {
        // A progress of 250 gives two levels and leaves 50. ChangeLevelEvent goes out while
        // LevelProgress still holds its old value.
        const int levels = static_cast<int>(progress / 100);
        progress -= levels * 100;
        AddLevel(levels);
    }
    LevelProgress = std::max(0.0, progress);
    if (saveData)
        Preferences::Instance->setNumber(saveLevelProgressKey, LevelProgress);
    emit ChangeLevelProgressEvent(LevelProgress);
}

BalanceGUIController::BalanceGUIController(SlotPlayer& player) {
    const auto show = [this](int coins) { text = coinsText(coins); };
    connect(&player, &SlotPlayer::LoadCoinsEvent, this, [this, show](int coins) {
        balanceTween_.reset();
        balanceTween_.emplace(this, coins, 1s, 3s, true, show);
        show(coins);
    });
    connect(&player, &SlotPlayer::ChangeCoinsEvent, this, [this, show](int coins) {
        // A change that comes before a load counts up from 0.
        if (!balanceTween_)
            balanceTween_.emplace(this, 0, 1s, 3s, true, show);
        balanceTween_->Tween(coins, 100);
    });
}
