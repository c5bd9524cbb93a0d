/*
 * Plays the machine's rounds as a coroutine: it turns the reels that are not held, reads the
 * window they show, has the win search judge it, pays jackpot, coins and free spins, and then
 * starts the win show. Start() comes first, since it builds the reels' cylinders and copies rules
 * and pay lines into the search. A press goes through RunSlots() to RunSlotsAsync(), which loops
 * by itself while an auto run or free spins last. slotsRunned keeps a second round from starting,
 * while the show runs in a routine of its own and can repeat after the round has ended. The
 * machine also works without controls, then with a line bet of 1.
 */
#include "SlotController.h"

#include "SlotControls.h"
#include "uikit/sound/SoundMaster.h"
#include "uikit/windows/GuiController.h"

namespace Clips {
constexpr auto spin = ":/art/Slot/reels.wav";
constexpr auto reelStop = ":/art/Slot/reel-stop.wav";
constexpr auto lose = ":/art/Slot/no-win.wav";
constexpr auto coins = ":/art/Slot/coins.wav";
constexpr auto freeSpins = ":/art/Slot/free-spins.wav";
} // namespace Clips

namespace {

void playClip(Seconds delay, const QString& clip, bool loop = false) {
    if (SoundMaster::Instance)
        SoundMaster::Instance->PlayClip(delay, loop, clip);
}

} // namespace

SlotController::SlotController(QObject* parent) : Behaviour(parent) {
    // The number of reels is fixed here; the window, the pay table, the win board and the hold
    // feature take it from the size of this list.
    for (int reel = 0; reel < 5; ++reel)
        slotGroupsBeh += new SlotGroupBehavior(this);
    // The turn asks this for the round's window: expectWindow() clears the flag and
    // windowArrived() sets it. It begins as true, so a spin for which expectWindow() was not
    // called has nothing to wait for.
    turn.windowReady = [this] { return windowReady_; };
}

SlotController::~SlotController() {
    // Another machine may have made itself current in its Start() before this one is destroyed, so
    // only the machine's own entry is cleared.
    if (CurrentSlot == this)
        CurrentSlot = nullptr;
}

// Call it once: a second call would connect to the level event again and add each reward twice.
void SlotController::Start() {
    for (SlotGroupBehavior* reel : slotGroupsBeh) {
        const QList<int> order = reel->symbOrder.isEmpty() ? QList<int>{0, 1, 2} : reel->symbOrder;
        reel->CreateSlotCylinder(order, slotTilesCount);
    }
    applyRules();
    winController.lines.clear();
    // Line numbers count from 1, while the indexes used by winningLines() and linesController
    // count from 0, so index 0 is line number 1.
    for (int index = 0; index < payLines.size(); ++index)
        winController.lines += WinController::Line{.number = index + 1, .rows = payLines[index]};
    linesController.setLines(payLines);
    // Three cells for each reel, to match the three rows of window(): 5 reels give 15 cells.
    winBoard.setCells(static_cast<int>(slotGroupsBeh.size()) * 3);
    player.Start();
    connect(&player, &SlotPlayer::ChangeLevelEvent, this, [this](int, qint64 reward, bool useReward) {
        if (useReward)
            player.AddCoins(static_cast<int>(reward));
    });
    SetInputActivity(true);
    CurrentSlot = this;
}

void SlotController::applyRules() {
    // The search gets the same expanded list that stays in payTableFull, because StartLineEvents()
    // looks up a win's row number there. The search works on copies, so a changed setting has no
    // effect on it until this runs again.
    payTableFull = buildFullPayTable(payTable, static_cast<int>(slotGroupsBeh.size()), useWild, wild_id,
                                     useWildInFirstPosition, slotIcons);
    winController.payTable = payTableFull;
    winController.scatterPayTable = scatterPayTable;
    winController.scatter_id = scatter_id;
    winController.useScatter = useScatter;
    winController.jackpots = jackpotRules;
}

QStringList SlotController::iconSprites() const {
    QStringList sprites;
    for (const SlotIcon& icon : slotIcons)
        sprites += icon.iconSprite;
    return sprites;
}

QVariantList SlotController::reelObjects() const {
    QVariantList objects;
    for (SlotGroupBehavior* reel : slotGroupsBeh)
        objects += QVariant::fromValue(reel);
    return objects;
}

QVariantList SlotController::payLineRows() const {
    QVariantList rows;
    // Wrapping the inner list in a QVariant keeps it as one element; adding the list directly
    // would join all lines into one flat list.
    for (const QList<int>& line : payLines)
        rows += QVariant::fromValue(QVariantList(line.begin(), line.end()));
    return rows;
}

SymbolWindow SlotController::window() const {
    // What the tiles show: a held reel keeps its symbols even where its order has been rewritten.
    SymbolWindow shown{.reels = static_cast<int>(slotGroupsBeh.size()), .rows = 3};
    // Rows outside and reels inside give the order that SymbolWindow expects: with 5 reels, row 1
    // on reel 2 lands at 1 * 5 + 2 = 7.
    for (int row = 0; row < shown.rows; ++row) {
        for (const SlotGroupBehavior* reel : slotGroupsBeh) {
            const int drawn = reel->shownAt(row);
            // A negative number from the tile falls back to the reel's order; 0 is a symbol like
            // the others and is kept.
            shown.cells += drawn >= 0 ? drawn : reel->symbolAt(row);
        }
    }
    return shown;
}

void SlotController::SpinPress() {
    // The signal goes out on each press, even one that RunSlots() turns down because a round is
    // running.
    emit SpinPressEvent();
    RunSlots();
}

void SlotController::RunSlots() {
    // A winning round clears slotsRunned before its show has ended, so a press during the show
    // gets through and has to clear that show first.
    if (slotsRunned)
        return;
    stopWinShow();
    if (controls)
        controls->JPWinCancel();
    spin_ = RunSlotsAsync();
}

void SlotController::StartLineEvents() {
    for (const int index : winningLines()) {
        const int row = winController.lines[index].win->row;
        // The row counts in payTableFull, wild variants included; the range check also drops a row
        // of -1.
        if (row >= 0 && row < payTableFull.size() && payTableFull[row].showEvent)
            emit LineEvent(row);
    }
}

void SlotController::WinShowCancel() {
    // The show is stopped before the tiles are cleared, as its loop could otherwise put new
    // animations on them.
    show_.stop();
    winBoard.CancelAll();
}

void SlotController::stopWinShow() {
    // The show reads the wins while it plays, so it has to stop before ResetLineWinning() forgets
    // them.
    WinShowCancel();
    WinEffectsShow(false);
    winController.ResetLineWinning();
    linesController.HideAllLines();
}

void SlotController::SetInputActivity(bool active) {
    if (!controls)
        return;
    // At rest with free spins left, the line buttons and the main controls stay off and only the
    // second flag is on; at rest without them, everything is on. During a round the second flag
    // follows Auto, so that spinPressed() still takes the press that ends an auto run.
    if (active && controls->HasFreeSpin()) {
        linesController.buttonsActive = false;
        controls->SetControlActivity(false, true);
    } else if (active) {
        linesController.buttonsActive = true;
        controls->SetControlActivity(true, true);
    } else {
        linesController.buttonsActive = false;
        controls->SetControlActivity(false, controls->Auto);
    }
}

Task<> SlotController::waitForPopUps(Seconds step) {
    // Looks again after each step until no pop-up is open; without a GuiController it returns at
    // once.
    while (GuiController::Instance && !GuiController::Instance->HasNoPopUp())
        co_await delay(step);
}

QList<int> SlotController::winningLines() const {
    QList<int> found;
    for (int index = 0; index < winController.lines.size(); ++index) {
        if (winController.lines[index].win)
            found += index;
    }
    return found;
}

void SlotController::raiseJackPots() {
    if (!controls)
        return;
    const auto raise = [this](bool used, JackPotType type) {
        if (!used)
            return;
        // A percentage is taken of the start amount, not of the grown one, so the step stays the
        // same from round to round. A start of 200 at 5 percent adds 10; a start of 50 at 1
        // percent gives 0.5, which the cast cuts to 0.
        const int step = jackPotIncType == JackPotInc::Const
                             ? jackPotIncValue
                             : static_cast<int>(controls->jackPotStart(type) * jackPotIncValue / 100.0);
        controls->SetJackPotCount(controls->jackPot(type) + step, type);
    };
    raise(jackpotRules.useMiniJackPot, JackPotType::Mini);
    raise(jackpotRules.useMaxiJackPot, JackPotType::Maxi);
    raise(jackpotRules.useMegaJackPot, JackPotType::Mega);
}

void SlotController::WinEffectsShow(bool particles) {
    linesController.HideAllLines();
    QList<int> cells = winController.jackPotWinSymbols;
    for (const int index : winningLines())
        cells += winController.lines[index].win->symbols;
    if (winController.useScatter)
        cells += winController.scatterWinSymbols;
    if (particles)
        winBoard.ShowParticles(cells, true);
    else
        winBoard.particles = QList<bool>(winBoard.particles.value().size(), false);
}

Task<> SlotController::RunSlotsAsync() {
    for (;;) {
        // playFreeSpins was decided at the end of the round before. The free spin is used up here,
        // at the start, and isFreeSpin remembers it for the rest of the round, when the count may
        // already be 0.
        isFreeSpin = playFreeSpins && controls && controls->HasFreeSpin();
        if (isFreeSpin)
            controls->SetFreeSpins(controls->FreeSpins - 1);
        emit StartSpinEvent();
        jackPotType = JackPotType::None;
        slotsRunned = true;
        // Free spins that come up during an auto run do not use up its count.
        if (controls && controls->Auto && !isFreeSpin)
            controls->IncAutoSpinsCounter();
        spinCount = spinCount + 1;

        player.SetWinCoinsCount(0);
        SetInputActivity(false);
        linesController.HideAllLines();
        if (SoundMaster::Instance)
            SoundMaster::Instance->StopAllClip(false);
        // The clip loops, so it goes on until StopClips() below, after the reels have stopped.
        playClip(0s, Clips::spin, true);

        std::vector<Task<>> turns;
        for (int reel = 0; reel < slotGroupsBeh.size(); ++reel) {
            // A held reel gets no turn, so window() finds the symbols it already showed in the
            // last round.
            if (!(controls && controls->hold.isHeld(reel)))
                turns.push_back(turnAndKnock(slotGroupsBeh[reel]));
        }
        co_await together(std::move(turns));
        if (SoundMaster::Instance)
            SoundMaster::Instance->StopClips(Clips::spin);

        emit EndSpinEvent();
        emit BeginWinCalcEvent();
        // The selection is copied before the search; a line that linesController does not have
        // counts as not selected.
        for (int index = 0; index < winController.lines.size(); ++index)
            winController.lines[index].selected =
                linesController.lines.has(index) && linesController.lines[index].selected;
        const SymbolWindow shown = window();
        // The search fills in the lines and the scatter first; HasAnyWinn() then reports on them
        // and finds the jackpot.
        winController.SearchWinSymbols(shown);
        bool lineWin = false, scatterWin = false;
        const bool anyWin = winController.HasAnyWinn(shown, lineWin, scatterWin, jackPotType);
        // Won or lost, a round raises the jackpots in use before one is paid, so a round that wins
        // a jackpot is paid its own step too.
        raiseJackPots();
        const int lineBet = controls ? controls->LineBet : 1;

        if (!anyWin) {
            playClip(0s, Clips::lose);
            player.AddLevelProgress(loseSpinLevelProgress);
            // Decides whether the loop goes on by itself after this lost round: only with
            // autoPlayFreeSpins set and a free spin left.
            playFreeSpins = controls && controls->autoPlayFreeSpins && controls->HasFreeSpin();
            slotsRunned = false;
            SetInputActivity(true);
            if (SoundMaster::Instance)
                SoundMaster::Instance->PlayCurrentMusic();
        } else {
            WinEffectsShow(winSymbolParticles);
            co_await waitForPopUps();

            jackPotWinCoins =
                controls && jackPotType != JackPotType::None ? controls->jackPot(jackPotType) : 0;
            if (jackPotWinCoins > 0) {
                player.SetWinCoinsCount(jackPotWinCoins);
                player.AddCoins(jackPotWinCoins);
                controls->JPWinShow(jackPotWinCoins, jackPotType);
                // When the player has to start the next round, the jackpot display stays up after
                // 3 seconds until that spin cancels it. With free spins or an auto run it gets 5
                // seconds and is taken down here.
                if (!controls->HasFreeSpin() && !controls->Auto) {
                    co_await delay(3s);
                } else {
                    co_await delay(5s);
                    controls->JPWinCancel();
                }
                // The jackpot falls back to its start amount only now; jackPotWinCoins keeps what
                // was paid for the total below.
                controls->SetJackPotCount(controls->jackPotStart(jackPotType), jackPotType);
            }

            // A win of 20 with a multiplier of 2 and a line bet of 3 gives 120, or 40 when
            // useLineBetMultiplier is off.
            const int coins = winController.GetWinCoins() * winController.GetPayMultiplier() *
                              (useLineBetMultiplier ? lineBet : 1);
            // The total shown includes the jackpot, but the balance already has it: with a jackpot
            // of 500 and 120 coins, 620 is shown and only 120 is added.
            player.SetWinCoinsCount(std::max(0, jackPotWinCoins + coins));
            player.AddCoins(coins);
            if (coins > 0) {
                // Only the coins of lines and scatter are measured against minWin; a jackpot alone
                // does not open the big-win text.
                if (coins < player.minWin || !useBigWin) {
                    playClip(0s, Clips::coins);
                } else {
                    co_await waitForPopUps();
                    bigWinText = coinsText(coins);
                    co_await delay(3s);
                    bigWinText = "";
                }
            }

            const int spins = winController.GetWinSpins() * winController.GetFreeSpinsMultiplier() *
                              (useLineBetFreeSpinMultiplier ? lineBet : 1);
            // Every stop shows the round's window again, so a free spin that could win free spins would
            // win them for ever.
            if (spins > 0 && controls && !isFreeSpin) {
                playClip(coins > 0 || jackPotWinCoins > 0 ? 1.5s : 0s, Clips::freeSpins);
                controls->SetFreeSpins(std::max(0, controls->FreeSpins + spins));
            }
            // Read after the new free spins were added, so spins won in this round can start with
            // the next pass of the loop.
            playFreeSpins = controls && controls->autoPlayFreeSpins && controls->HasFreeSpin();

            if (scatterWin)
                emit ScatterWinEvent();
            emit EndWinCalcEvent();
            co_await waitForPopUps();
            player.AddLevelProgress(winSpinLevelProgress);
            StartLineEvents();

            co_await waitForPopUps();
            // From here a press is accepted although the show is about to play. When free spins
            // follow by themselves, the controls stay locked.
            slotsRunned = false;
            if (!playFreeSpins)
                SetInputActivity(true);
            if (SoundMaster::Instance)
                SoundMaster::Instance->PlayCurrentMusic();
            // The flag is shared because the show can outlive this coroutine. The wait ends after
            // one full pass, so an automatic next round does not cut the first pass short, or when
            // the show is stopped.
            const auto firstPass = std::make_shared<bool>(false);
            show_ = WinSymbolShowContinuous(winLineFlashing, firstPass);
            while (!*firstPass && show_.running())
                co_await delay(0.2s);
        }

        co_await waitForPopUps();
        // The counter rose at the start of the round, so a run of 10 ends after its tenth spin.
        // This comes before the check below, which would otherwise start one spin more.
        if (controls && controls->Auto && controls->AutoSpinCount <= controls->AutoSpinsCounter)
            controls->ResetAutoSpinsMode();
        // Returning leaves a win's show repeating in show_ until the next press stops it.
        if (!(controls && controls->Auto) && !playFreeSpins)
            co_return;
        // A round that starts by itself does not pass through RunSlots(), so the same clearing is
        // done here.
        stopWinShow();
        if (controls)
            controls->JPWinCancel();
    }
}

Task<> SlotController::turnAndKnock(SlotGroupBehavior* reel) {
    // The knock waits for this reel alone, so reels that stop one after another knock one after
    // another.
    co_await reel->NextRotateCylinderEase(turn, 0);
    playClip(0s, Clips::reelStop);
}

// A symbol's own animations count only if one has the tag; otherwise the machine's list is tried,
// and null means that neither has it. The pointer leads into those lists, so they must not change
// while the animation plays.
const WinSymbolBehavior* SlotController::winPrefabFor(int symbol) const {
    const auto withTag = [this](const QList<WinSymbolBehavior>& behaviours) -> const WinSymbolBehavior* {
        const auto found = std::ranges::find(behaviours, winTag, &WinSymbolBehavior::winTag);
        return found != behaviours.end() ? &*found : nullptr;
    };
    if (const auto own = privateWinBehaviors.constFind(symbol); own != privateWinBehaviors.cend()) {
        if (const WinSymbolBehavior* found = withTag(*own))
            return found;
    }
    return withTag(winSymbolBehaviors);
}

Task<> SlotController::ShowWinPrefab(QList<int> cells) {
    // A symbol's own win animation comes before the machine's; the cells of each animation play together.
    const SymbolWindow shown = window();
    std::vector<std::pair<const WinSymbolBehavior*, QList<int>>> groups;
    for (const int cell : cells) {
        // A cell outside the window becomes symbol -1 rather than reading past the list.
        const WinSymbolBehavior* behaviour = winPrefabFor(shown.cells.value(cell, -1));
        if (!behaviour)
            continue;
        // Groups are told apart by the address of the animation. With cells 0, 1 and 2, where only
        // the symbol on 1 has its own, the groups are {0, 2} and {1}.
        auto group =
            std::ranges::find(groups, behaviour, &std::pair<const WinSymbolBehavior*, QList<int>>::first);
        if (group == groups.end())
            group = groups.insert(groups.end(), {behaviour, {}});
        group->second += cell;
    }
    std::vector<Task<>> plays;
    for (const auto& [behaviour, group] : groups)
        plays.push_back(winBoard.PlayWin(group, *behaviour));
    co_await together(std::move(plays));
}

Task<> SlotController::LineWinPlay(int index, bool flash) {
    const WinController::Line& line = winController.lines[index];
    if (!line.win)
        co_return;
    // Copied before the wait, so that the same cells are cancelled afterwards even if the win has
    // been reset meanwhile.
    const QList<int> tiles = line.win->symbols;
    if (flash) {
        linesController.setWinning(index, true);
        linesController.LineFlashing(index, true);
        linesController.SetLineVisible(index, true);
    }
    // Never less than 3 seconds: a setting of 1 s gives 3 s, the default of 5 s stays.
    const Seconds showTime = std::max<Seconds>(3s, lineWinShowTime);
    co_await together(ShowWinPrefab(tiles), delay(showTime));
    winBoard.Cancel(tiles);
    linesController.LineFlashing(index, false);
    linesController.SetLineVisible(index, false);
    linesController.setWinning(index, false);
}

Task<> SlotController::WinSymbolShowOnce(WinLineFlashing flashing) {
    const QList<int> lines = winningLines();
    // Sequenced plays one line after another. All and None both play the lines together, and None
    // leaves out the flashing of the lines themselves.
    if (flashing == WinLineFlashing::Sequenced) {
        for (const int index : lines)
            co_await LineWinPlay(index, true);
    } else if (!lines.isEmpty()) {
        std::vector<Task<>> all;
        for (const int index : lines)
            all.push_back(LineWinPlay(index, flashing == WinLineFlashing::All));
        co_await together(std::move(all));
    }
    // The jackpot's tiles follow the lines and the scatter's come last; an empty set is passed
    // over.
    for (const QList<int>& cells :
         {winController.jackPotWinSymbols,
          winController.useScatter ? winController.scatterWinSymbols : QList<int>()}) {
        if (cells.isEmpty())
            continue;
        co_await ShowWinPrefab(cells);
        winBoard.Cancel(cells);
    }
}

// Does not end by itself: WinShowCancel() ends it by stopping show_. The flag is set after each
// pass, though the round waits only for the first.
Task<> SlotController::WinSymbolShowContinuous(WinLineFlashing flashing, std::shared_ptr<bool> firstPass) {
    for (;;) {
        winBoard.Cancel(winController.scatterWinSymbols);
        co_await WinSymbolShowOnce(flashing);
        *firstPass = true;
        // A show with nothing to play must still let time pass between its passes.
        co_await delay(0.2s);
    }
}
