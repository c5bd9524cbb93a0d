/*
 * Holds what the player sets and sees around the machine: line bet, lines, auto and free spins,
 * jackpots and held reels, each with its text. The setters of these amounts bring a value into
 * range and signal only a real change; a new bet, line count or hold goes through
 * ChangeTotalBetEvent, which rewrites the bet texts. connectTo() ties the controls to a machine,
 * whose rounds then count the spins and move the jackpots through them. With saveData on, the
 * jackpots and the length of an auto run are also written to the preferences.
 */
#include "SlotControls.h"

#include "SlotController.h"
#include "engine/Scenes.h"
#include "engine/platform/Preferences.h"
#include "uikit/sound/SoundMaster.h"

#include <QLocale>

QString coinsText(qint64 coins) {
    if (coins == 0)
        return "0";
    // The locale is fixed, so the grouping does not depend on the device: 1234567 becomes
    // "1,234,567".
    QLocale grouped(QLocale::English);
    return grouped.toString(coins);
}

void HoldFeature::press(int reel, bool on) {
    // The change is made on a copy and assigned once, so the property does not pass through a
    // state between two holds.
    QList<bool> held = holdReels;
    if (reel < 0 || reel >= held.size())
        return;
    if (on && !held[reel]) {
        // At the limit the oldest hold gives way: with maxHold 2 and reels 0 and 3 held, pressing
        // 4 frees 0 and leaves 3 and 4. The check for an empty list keeps takeFirst() from running
        // on nothing.
        if (heldOrder_.size() >= maxHold && !heldOrder_.isEmpty())
            held[heldOrder_.takeFirst()] = false;
        held[reel] = true;
        heldOrder_ += reel;
    } else if (!on && held[reel]) {
        held[reel] = false;
        heldOrder_.removeAll(reel);
    }
    holdReels = held;
    const int times = multiplier();
    // A factor of 1 shows no text. The signal below goes out even if the press changed nothing.
    multiplierText = times > 1 ? "x" + QString::number(times) : "";
    emit changed();
}

int HoldFeature::multiplier() const {
    if (!active)
        return 1;
    const auto held = std::ranges::count(holdReels.value(), true);
    // The number of held reels is the index: none gives 1, two give betMultiplier_2, and five are
    // cut to 4 and give betMultiplier_4. The lower limit of 1 keeps a setting of 0 from wiping out
    // the bet.
    const int multipliers[] = {1, betMultiplier_1, betMultiplier_2, betMultiplier_3, betMultiplier_4};
    return std::max(1, multipliers[std::min<qsizetype>(held, 4)]);
}

SlotControls::SlotControls(QObject* parent)
    : Behaviour(parent),
      winCoinsTween(this, 0, 0.5s, 2s, true, [this](int coins) { WinAmountText = coinsText(coins); }),
      infoCoinsTween(this, 0, 0.5s, 2s, true, [this](int coins) { InfoText = coinsText(coins); }) {
    // Holding reels changes the bet's multiplier, so it is announced as a new total bet, and the
    // next connection turns that into fresh texts.
    connect(&hold, &HoldFeature::changed, this, [this] { emit ChangeTotalBetEvent(TotalBet()); });
    connect(this, &SlotControls::ChangeTotalBetEvent, this, [this] { RefreshBetLines(); });
}

// Call it once for a machine, since each call adds connections. The machine keeps a plain pointer
// to these controls, which must stay valid while its rounds run.
void SlotControls::connectTo(SlotController* machine, SlotPlayer* player) {
    slot_ = machine;
    player_ = player;
    machine->controls = this;
    connect(player, &SlotPlayer::ChangeWinCoinsEvent, this, [this](int coins) {
        winCoinsTween.Tween(coins, 100);
        infoCoinsTween.Tween(coins, 100);
    });
    connect(&machine->linesController, &LinesController::lineButtonPressed, this,
            [this](int count) { SetSelectedLinesCount(count, true); });
    // The reels exist from the machine's constructor on, so their number is known even before its
    // Start().
    hold.setReels(static_cast<int>(machine->slotGroupsBeh.size()));
}

void SlotControls::Start() {
    SetLineBet(defLineBet);
    SetAutoSpinsCount(defAutoSpins);
    LoadMiniJackPot();
    LoadMaxiJackPot();
    LoadMegaJackPot();
    // The setters above return early when a value is already in place, so the texts are written
    // here in any case.
    Refresh();
}

// The scene's name and build index together: a scene "Slot" with index 2 gives "Slot2". Without
// Scenes it is empty.
QString SlotControls::Prefix() const {
    const Scenes* scenes = Scenes::Instance;
    return scenes ? scenes->current() + QString::number(scenes->buildIndex(scenes->current())) : QString();
}

void SlotControls::Spin_Click() {
    if (slot_)
        slot_->SpinPress();
}

void SlotControls::AutoSpin_Click() {
    if (Auto) {
        ResetAutoSpinsMode();
        return;
    }
    // Set to 0 before RefreshSpins(), which would otherwise take the last run's spins off the new
    // count.
    AutoSpinsCounter = 0;
    Auto = true;
    RefreshSpins();
    spinButtonText = "AUTO";
    emit ChangeAutoStateEvent(true);
    // If a round is already running, the machine turns this press down, but that round finds Auto
    // set at its end and goes on with the run.
    Spin_Click();
}

void SlotControls::spinPressed() {
    // During an auto run's round only autoSpinActive is on, which is enough for the press that
    // ends the run.
    if (!controlsActive && !autoSpinActive)
        return;
    if (Auto) {
        ResetAutoSpinsMode();
        // Marks the press as used, so that letting go of the button does not start a spin.
        pressStartedAuto_ = true;
        return;
    }
    pressStartedAuto_ = false;
    // Holding for 2 seconds starts the auto run; a release before that cancels the timer and
    // counts as a single spin.
    spinHold_ = Clock::game().after(2s, [this] {
        pressStartedAuto_ = true;
        AutoSpin_Click();
    });
}

void SlotControls::spinReleased() {
    spinHold_.cancel();
    // The mark is read and cleared in one step, so it applies to this release only.
    if (!std::exchange(pressStartedAuto_, false) && controlsActive)
        Spin_Click();
}

void SlotControls::MaxBet_Click() {
    if (slot_)
        SetSelectedLinesCount(static_cast<int>(slot_->payLines.size()), true);
    SetLineBet(maxLineBet);
}

void SlotControls::SetLineBet(int value) {
    value = std::max(minLineBet, value);
    if (value == LineBet)
        return;
    LineBet = value;
    emit ChangeLineBetEvent(value);
    emit ChangeTotalBetEvent(TotalBet());
}

void SlotControls::SetSelectedLinesCount(int count, bool burn) {
    const int lines = slot_ ? static_cast<int>(slot_->payLines.size()) : 0;
    // At least one line stays selected: with 20 lines, 0 becomes 1 and 25 becomes 20. Without a
    // machine the result is 1.
    count = std::min(std::max(count, 1), std::max(lines, 1));
    if (count == SelectedLinesCount)
        return;
    SelectedLinesCount = count;
    if (slot_)
        slot_->linesController.select(count, burn);
    emit ChangeSelectedLinesEvent(count, burn);
    emit ChangeTotalBetEvent(TotalBet());
}

void SlotControls::SetAutoSpinsCount(int count) {
    count = std::clamp(count, 1, maxAutoSpins);
    // Saved before the check for a change, so the preference is written even when the value is
    // already in use.
    if (saveData)
        Preferences::Instance->setInteger(key("_ts_slot_autospins"), count);
    if (count == AutoSpinCount)
        return;
    AutoSpinCount = count;
    RefreshSpins();
    emit ChangeAutoSpinsEvent(count);
}

void SlotControls::IncAutoSpinsCounter() {
    AutoSpinsCounter = AutoSpinsCounter + 1;
    RefreshSpins();
    emit ChangeAutoSpinsCounterEvent(AutoSpinsCounter, AutoSpinCount);
}

void SlotControls::ResetAutoSpinsMode() {
    // The round in progress plays on and its loop then finds Auto off. The counter keeps its value
    // until the next run sets it to 0.
    Auto = false;
    RefreshSpins();
    spinButtonText = "Hold for AutoSpin";
    emit ChangeAutoStateEvent(false);
}

void SlotControls::SetFreeSpins(int count) {
    count = std::max(0, count);
    if (count == FreeSpins)
        return;
    FreeSpins = count;
    RefreshSpins();
    emit ChangeFreeSpinsEvent(count);
}

int SlotControls::jackPot(JackPotType type) const {
    switch (type) {
    case JackPotType::Mini: return MiniJackPot;
    case JackPotType::Maxi: return MaxiJackPot;
    case JackPotType::Mega: return MegaJackPot;
    case JackPotType::None: break;
    }
    return 0;
}

int SlotControls::jackPotStart(JackPotType type) const {
    switch (type) {
    case JackPotType::Mini: return miniStart;
    case JackPotType::Maxi: return maxiStart;
    case JackPotType::Mega: return megaStart;
    case JackPotType::None: break;
    }
    return 0;
}

void SlotControls::SetJackPotCount(int count, JackPotType type) {
    // A jackpot does not fall below its start amount, so passing the start amount, as after a
    // payout, resets it.
    count = std::max(jackPotStart(type), count);
    // The three jackpots differ only in property, key and signal, which are passed in; the value
    // is saved even if it did not change.
    const auto apply = [&](QProperty<int>& amount, const char* name, auto changed) {
        if (saveData)
            Preferences::Instance->setInteger(key(name), count);
        if (amount == count)
            return;
        amount = count;
        RefreshJackPots();
        emit(this->*changed)(count);
    };
    switch (type) {
    case JackPotType::Mini:
        apply(MiniJackPot, "_ts_slot_minijackpot", &SlotControls::ChangeMiniJackPotEvent);
        break;
    case JackPotType::Maxi:
        apply(MaxiJackPot, "_ts_slot_maxijackpot", &SlotControls::ChangeMaxiJackPotEvent);
        break;
    case JackPotType::Mega:
        apply(MegaJackPot, "_ts_slot_megajackpot", &SlotControls::ChangeMegaJackPotEvent);
        break;
    case JackPotType::None: break;
    }
}

void SlotControls::loadJackPot(JackPotType type) {
    // Indexed by the number of the JackPotType, so the names must keep the order None, Mini, Maxi,
    // Mega.
    const char* names[] = {"", "_ts_slot_minijackpot", "_ts_slot_maxijackpot", "_ts_slot_megajackpot"};
    const QString stored = key(names[static_cast<int>(type)]);
    const int start = jackPotStart(type);
    // A stored amount below the start is lifted to it further down: 300 stored with a start of 500
    // loads as 500. The property is set directly, so loading raises the Load signal, not the
    // Change signal, and saves nothing.
    const int amount = saveData && Preferences::Instance->has(stored)
                           ? Preferences::Instance->integer(stored, start)
                           : start;
    switch (type) {
    case JackPotType::Mini:
        MiniJackPot = std::max(start, amount);
        emit LoadMiniJackPotEvent(MiniJackPot);
        break;
    case JackPotType::Maxi:
        MaxiJackPot = std::max(start, amount);
        emit LoadMaxiJackPotEvent(MaxiJackPot);
        break;
    case JackPotType::Mega:
        MegaJackPot = std::max(start, amount);
        emit LoadMegaJackPotEvent(MegaJackPot);
        break;
    case JackPotType::None: break;
    }
    RefreshJackPots();
}

void SlotControls::JPWinShow(int coins, JackPotType type) {
    jackPotAmountText = coinsText(coins);
    // The type's number says which display is up; 0, the number of None, means no display, as
    // JPWinCancel() sets it.
    jackPotShown = static_cast<int>(type);
    jackPotController.play();
}

void SlotControls::JPWinCancel() {
    jackPotShown = 0;
    jackPotController.stop();
}

void JackPotController::play() {
    loop_ = coinsFountains();
}

Task<> JackPotController::coinsFountains() {
    // Runs until stop() ends it. With 3 fountains one pass takes 3 * 0.5 + 2 = 3.5 seconds.
    for (;;) {
        for (int fountain = 0; fountain < fountains; ++fountain) {
            emit throwCoins(fountain);
            if (SoundMaster::Instance)
                SoundMaster::Instance->PlayClip(0.2s, false, coinsClip);
            co_await delay(0.5s);
        }
        co_await delay(2s);
    }
}

void SlotControls::SetControlActivity(bool active, bool autoSpin) {
    controlsActive = active;
    autoSpinActive = autoSpin;
}

void SlotControls::Refresh() {
    RefreshJackPots();
    RefreshBetLines();
    RefreshSpins();
}

void SlotControls::RefreshJackPots() {
    MiniJackpotAmountText = coinsText(MiniJackPot);
    MaxiJackpotAmountText = coinsText(MaxiJackPot);
    MegaJackpotAmountText = coinsText(MegaJackPot);
}

void SlotControls::RefreshBetLines() {
    LineBetSumText = QString::number(LineBet);
    TotalBetSumText = coinsText(TotalBet());
    LinesCountText = QString::number(SelectedLinesCount);
}

// With 10 spins set and 3 counted, a run shows 7, the spin in progress being counted already. If
// the length is set below the counter during a run, 0 is shown instead of a negative number.
void SlotControls::RefreshSpins() {
    FreeSpinCountText = QString::number(FreeSpins);
    FreeSpinText = FreeSpins > 0 ? "Free spins" : "";
    // What is left of a run while it lasts, else the length of the next one.
    AutoSpinsCountText =
        QString::number(Auto ? std::max(0, AutoSpinCount - AutoSpinsCounter) : AutoSpinCount);
}
