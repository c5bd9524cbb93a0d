/*
 * Turns the server's socket messages into the rounds on the screen. A status of 0 opens a round
 * for bets; another status closes it, which writes the window into the reels, spins them unless a
 * bet already has, and five seconds later lights the lines and asks for the result. PutBet posts a
 * bet while the round is open, and an accepted bet starts the reels early with a turn that
 * outlasts the countdown. The steps share online, roundId_ and IsBetPlaced, because replies and
 * timers return when the round may have moved on.
 */
#include "SlotManager.h"

#include "SlotTable.h"
#include "core/APIManager.h"
#include "core/AudioManager.h"
#include "core/CommonUtil.h"
#include "core/Records.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "uikit/navigation/SceneKeys.h"
#include "uikit/navigation/SceneLoader.h"

namespace {

/// The reel window's symbols, by their numbers in the machine's list.
const QHash<QString, int> symbolNumbers{{"*", 0}, {"A", 1}, {"B", 2}, {"C", 3}, {"W", 4}};

// The delay before the result matches the main turn of a spin started at the close, so a change to
// one needs the same change to the other.
constexpr Seconds resultDelay = 5s, lineLight = 5s, closedSpin = 5s;

} // namespace

SlotManager::SlotManager(QObject* parent)
    : Behaviour(parent), winCount_(this, 0, 1s, 3s, true, [this](int shown) {
          // The counter runs in whole numbers, so its last value is replaced by the exact win: a
          // win of 12.5 counts up to 13 and then reads as 12.5.
          WinWalletText = shown == std::lround(winTarget_) ? floatText(winTarget_) : QString::number(shown);
      }) {
    fitShippedMachine(slotController);
    slotControls.connectTo(&slotController, &slotController.player);
}

void SlotManager::Start() {
    slotController.Start();
    slotControls.Start();
    Lines = QList<bool>(slotController.payLines.size(), false);
    buildPayRows();

    Manager = Sockets::Instance->open(Configuration::deployment().BaseSocketUrl, CustomNamespace);
    Manager->onConnect([this] { OnConnected(); });
    Manager->onDisconnect([this] { OnDisconnected(); });
    Manager->on("slot_game_timer", [this](const QString& text) { OnSlot_TimerResponse(text); });
    Manager->on("slot_game_status", [this](const QString& text) { OnSlot_StatusResponse(text); });

    start(refreshWallet());
    WinAnimation = false;
    BetAmount = "";
    // True means that no bet is waiting for its result, so the close of a round may spin the reels
    // itself. placeBet clears it before posting, and a refused bet or getResult sets it again.
    IsBetPlaced = true;
}

void SlotManager::setKitFeatures(bool on) {
    kitFeatures = on;
    fitKitFeatures(slotController, slotControls, on);
}

void SlotManager::OnDisconnected() {
    CommonUtil::CheckLog("Disconnected!!");
    Manager.reset();
}

void SlotManager::OnDisconnect() {
    OnDisconnected();
}

void SlotManager::leave() {
    Manager.reset();
    AudioManager::Instance->StopEffect();
    SceneLoader::Instance->LoadDynamicScene(SceneKeys::home);
}

void SlotManager::OnSlot_TimerResponse(const QString& text) {
    // PutBet reads the remaining seconds back from timertext, so a text that is no number must not
    // replace the last good one.
    if (!parseInt(text)) {
        Log::error("Skipped a countdown that is not a number: " + text);
        return;
    }
    timertext = text;
}

void SlotManager::OnSlot_StatusResponse(const QString& text) {
    auto snapshot = json::read<Slot_RootObject>(text);
    if (!snapshot) {
        Log::error("Skipped a slot_game_status that does not read: " + text);
        return;
    }
    if (snapshot->game_data.isEmpty()) {
        Log::error("Skipped a slot_game_status without a round: " + text);
        return;
    }
    slotData = std::move(snapshot);
    const Slot_GameData& round = slotData->game_data.first();
    roundId_ = round.id;
    // The `online` flag makes repeated messages harmless: a second status 0 does not reopen the
    // round, and a second closing status does not settle it twice. A screen that joins after the
    // close does nothing until the next round opens, because `online` starts as false.
    if (round.status == 0) {
        if (!online)
            openRound();
    } else if (online) {
        closeRound(round);
    }
}

void SlotManager::openRound() {
    WinPopup = false;
    LosePopup = false;
    timerPulsing = true;
    online = true;
    betEnabled = true;
    BetAmount = "";
    betCaption = "BET";
    BetAnimator = true;
    WinAnimation = false;
    banner_ = runBanner();
}

Task<> SlotManager::runBanner() {
    AudioManager::Instance->PlayPlaceBetSound();
    stoptext = "Place BET";
    showstop = 1;
    co_await delay(1.3s);
    showstop = 2;
    co_await delay(0.8s);
    showstop = 0;
}

void SlotManager::closeRound(const Slot_GameData& round) {
    timertext = "0";
    timerPulsing = false;
    AudioManager::Instance->PlaySlotReelSpin();
    online = false;
    betEnabled = false;

    // A window that cannot be used leaves the reels where they were, but the round is still settled.
    const bool usable = writeWindow(round.reel_grid);
    // Comes after writeWindow, so that the symbols are in the order before the machine hears of
    // them. It is called for an unusable window too.
    slotController.windowArrived();
    // After an accepted bet the reels are already turning and must not be started again. Without a
    // bet, or while a bet's reply is still out and the reels stand, the close starts them with the
    // five-second turn.
    if (usable && (IsBetPlaced || !slotController.slotsRunned)) {
        WinWalletText = "0";
        slotController.turn.mainRotateTime = closedSpin;
        BetAnimator = false;
        slotControls.Spin_Click();
    }
    Lines = QList<bool>(Lines.value().size(), false);

    // The id and the winnings are copied because the timers fire five seconds later, when a newer
    // message may have replaced slotData and the round that this reference points to.
    const int id = round.id;
    const QList<Slot_Winning> winnings = usable ? round.winnings : QList<Slot_Winning>();
    after(resultDelay, [this, winnings] { start(lightLinesAtRest(winnings)); });
    after(resultDelay, [this, id] { start(getResult(id)); });
}

bool SlotManager::writeWindow(const QStringList& grid) {
    IntReelGrid.clear();
    for (const QString& symbol : grid) {
        if (const auto number = symbolNumbers.find(symbol); number != symbolNumbers.end())
            IntReelGrid += *number;
        else
            CommonUtil::CheckLog("Unmapped value: " + symbol);
    }
    // An unmapped symbol was left out above, so a grid of 15 with one such symbol comes to 14 and
    // is refused here. The checks all precede the first write, so a refused window leaves no reel
    // half changed.
    if (IntReelGrid.size() != 15) {
        CommonUtil::CheckLog("ReelGrid must have exactly 15 elements.");
        return false;
    }
    const QList<SlotGroupBehavior*>& reels = slotController.slotGroupsBeh;
    for (int j = 0; j < reels.size(); ++j) {
        if (reels[j]->symbOrder.size() < 3) {
            CommonUtil::CheckLog(QString("SlotGroup %1 does not have enough space in SymbOrder.").arg(j));
            return false;
        }
    }
    const int count = static_cast<int>(reels.size());
    for (int r = 0; r < 3; ++r) {
        // The grid is read row by row from the top, while a reel's order runs upwards. With five
        // reels, entry 7 is row 1 of reel 2 and goes to its order entry 1; row 0 goes to entry 2,
        // which symbolAt shows on top at position 0. The index stays inside the 15 entries for up
        // to five reels.
        for (int j = 0; j < count; ++j)
            reels[j]->symbOrder[2 - r] = IntReelGrid[r * count + j];
    }
    return true;
}

Task<> SlotManager::reelsAtRest() {
    // The last reel may still be settling when the round's five seconds are up; the lines and the result
    // wait for it, but never long.
    const auto turning = [this] {
        return std::ranges::any_of(slotController.slotGroupsBeh,
                                   [](const SlotGroupBehavior* reel) { return reel->turning.value(); });
    };
    for (Seconds waited{}; turning() && waited < 2s;)
        waited += co_await nextFrame();
}

Task<> SlotManager::lightLinesAtRest(QList<Slot_Winning> winnings) {
    co_await reelsAtRest();
    lightLines(winnings);
}

void SlotManager::lightLines(const QList<Slot_Winning>& winnings) {
    // The lines are gathered in a copy and assigned once. If nothing new is lit, neither the sound
    // nor the timer that clears the lines starts.
    QList<bool> lit = Lines;
    for (const Slot_Winning& winning : winnings) {
        if (winning.payline < 0 || winning.payline >= lit.size()) {
            Log::error(QString("Skipped the unknown pay line %1").arg(winning.payline));
            continue;
        }
        lit[winning.payline] = true;
    }
    if (lit == Lines.value())
        return;
    AudioManager::Instance->PlayHighlightWinSound();
    Lines = lit;
    after(lineLight, [this] { Lines = QList<bool>(Lines.value().size(), false); });
}

void SlotManager::PutBet() {
    if (!betEnabled || !roundId_)
        return;
    timecount = parseInt(timertext).value_or(0);
    // The turn covers the rest of the countdown and the five seconds after it: a bet at 12 seconds
    // turns for 17, so the window can arrive while the reels still move.
    slotController.turn.mainRotateTime = Seconds(timecount) + closedSpin;
    start(placeBet(*roundId_, slotControls.LineBet));
}

Task<> SlotManager::placeBet(int round, int amount) {
    // The button takes no second tap until this one has its answer.
    betEnabled = false;
    IsBetPlaced = false;
    BetAmount = QString::number(amount);
    const auto reply = co_await attempt(APIManager::Instance->Post<SlotPlaceBetResponse>(
        SlotConfig::SlotPlacebet,
        Configuration::player({{"game_id", QString::number(round)}, {"amount", QString::number(amount)}})));
    // Checked after the reply, since the round may have closed, or another opened, while the
    // request was under way.
    const bool stillOpen = online && roundId_ == round;
    if (!reply || reply->code != Success) {
        if (reply && (reply->code == 402 || reply->code == 406))
            CommonUtil::ShowToast(reply->message);
        // Nothing is staked, so the close spins the reels as for no bet.
        IsBetPlaced = true;
        BetAmount = "";
        betEnabled = stillOpen;
        slotController.turn.mainRotateTime = closedSpin;
        co_return;
    }
    betCaption = "BET PLACED";
    BetAnimator = false;
    // A round that closed during the request has already delivered its window, so there is none
    // left to expect.
    if (stillOpen)
        slotController.expectWindow();
    slotControls.Spin_Click();
    // The reels took their time with them; the machine's own spins take the usual one.
    slotController.turn.mainRotateTime = closedSpin;
    Configuration::storeWallet(reply->wallet);
    showWallet();
}

Task<> SlotManager::getResult(int round) {
    const auto result = co_await APIManager::Instance->Post<SlotGameResult>(
        SlotConfig::SlotGetResult, Configuration::player({{"game_id", QString::number(round)}}));
    // The result's wallet is kept with one decimal.
    if (const auto wallet = parseNumber(result.wallet))
        Configuration::storeWallet(fixedText(*wallet, 1));
    IsBetPlaced = true;
    // The new wallet is stored by now but shown at the end, so the balance does not give the
    // result away while the reels turn.
    co_await reelsAtRest();
    // Won counts as a win whatever the amount, while Settled needs an amount above 0 and is
    // otherwise a loss. Any other code opens no popup and just refreshes the wallet text.
    if ((result.code == SlotResult::Settled && result.win_amount > 0) || result.code == SlotResult::Won) {
        AudioManager::Instance->PlayWinSound();
        showWin(result.win_amount);
        WinAnimation = true;
        winPopupText = floatText(result.win_amount);
        WinPopup = true;
    } else if (result.code == SlotResult::Settled) {
        AudioManager::Instance->PlayLoseSound();
        WinAnimation = false;
        CommonUtil::ShowToast("Better Luck Next Time, You Lost " + floatText(result.diff_amount));
        LosePopup = true;
    }
    showWallet();
}

Task<> SlotManager::refreshWallet() {
    showWallet();
    const auto reply =
        co_await APIManager::Instance->Post<Wallet>(Configuration::wallet, Configuration::player());
    if (reply.code == Success)
        Configuration::storeWallet(reply.wallet);
    showWallet();
}

void SlotManager::showWallet() {
    UserWalletText = CommonUtil::GetFormattedWallet();
}

void SlotManager::showWin(float amount) {
    // Set before the count starts, because the callback of winCount_ compares each shown number
    // with it.
    winTarget_ = amount;
    winCount_.Tween(0, 100);
    winCount_.Tween(static_cast<int>(std::lround(amount)), 100);
}

void SlotManager::OnMusicToggleChanged(bool on) {
    AudioManager::Instance->setMusic(on);
}

void SlotManager::OnSoundToggleChanged(bool on) {
    AudioManager::Instance->setSound(on);
}

void SlotManager::buildPayRows() {
    QList<PayRow> rows;
    for (int symbol = 0; symbol < slotController.slotIcons.size(); ++symbol) {
        PayRow row{.sprite = slotController.slotIcons[symbol].iconSprite,
                   .name = slotController.slotIcons[symbol].name};
        for (const PayLine& line : slotController.payTable) {
            if (line.line.value(0) != symbol)
                continue;
            const auto matched = std::ranges::count(line.line, symbol);
            // The count of the line's first symbol picks the column: a line with symbol 2 three
            // times and a pay of 20 puts "x20" under three. Counts other than 3 and 4 go under
            // five, and a later line with the same symbol and column replaces the earlier one.
            QString& cell = matched == 3 ? row.three : matched == 4 ? row.four : row.five;
            cell = "x" + QString::number(line.pay);
        }
        if (!row.three.isEmpty() || !row.four.isEmpty() || !row.five.isEmpty())
            rows += row;
    }
    payRows.reset(rows);
}
