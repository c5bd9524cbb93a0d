/*
 * Runs a round of the wheel table from two socket events. The first timer event opens betting, and
 * a status event either keeps the round going or ends it, which locks betting and starts the
 * wheel, the blinking and the settling as timed routines. The next round can open while these
 * still play, so bets and endings carry their own round id instead of reading the current one.
 * Bets go out over the web API, and their replies move the wallet, the coins and the stakes.
 */
#include "games/colour/wheel/ColorPredicationManager.h"

#include "core/APIManager.h"
#include "core/AudioManager.h"
#include "core/CommonUtil.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Toasts.h"
#include "games/cardrooms/room/Verdict.h"
#include "games/colour/ColourRules.h"
#include "uikit/navigation/SceneLoader.h"

namespace {

AudioManager& audio() {
    return *AudioManager::Instance;
}

// The kind joins the colours in the order of the rules, so 0 gives "red-violet" and 5
// "green-violet". Text that is no drawn number gives no bead.
std::optional<HistoryRow> bead(const QString& winning) {
    const QStringList colours = ColourRules::colours(winning);
    if (colours.isEmpty())
        return std::nullopt;
    return HistoryRow{winning, colours.join('-')};
}

} // namespace

// The order matters: numbers come first, so an area's index equals its code from 0 to 12.
// HighlightWinner relies on this when it lights an area by the number drawn.
QList<AreaRow> ColorPredicationManager::areaRows() {
    QList<AreaRow> rows;
    for (int number = 0; number < 10; ++number)
        rows += AreaRow{QString::number(number), QString::number(number), "number"};
    rows += {{"10", "Green", "green"}, {"11", "Violet", "violet"}, {"12", "Red", "red"}};
    return rows;
}

// The handlers given to the connection in Start capture this object, so no event may reach them
// once it is gone.
ColorPredicationManager::~ColorPredicationManager() {
    connection_.close();
    clearTable();
}

void ColorPredicationManager::Start() {
    player.showStored();
    coins.thrownScale = 1;
    coins.restingScale = 0.8;
    Log::info("URL+ " + Configuration::deployment().BaseSocketUrl);
    connection_.open({.timer = [this](const QString& text) { CP_TimerResponse(text); },
                      .status = [this](const QString& text) { OnCP_statusResponse(text); },
                      .OnConnected = [] { Log::info("RES_Check + Connect"); },
                      .OnDisconnected =
                          [] {
                              // The link comes back by itself; only what plays stops.
                              Log::info("RES_Check + Disconnected");
                              audio().StopEffect();
                          },
                      .OnResumed = [this] { RequestGameStateUpdate(); }});
    // Chips stay locked until the first timer event opens betting through Stopshowwait.
    chips.UpdateButtonInteractability(false);
}

// Each tick tries to open betting; Stopshowwait ignores all but the first of a round.
void ColorPredicationManager::CP_TimerResponse(const QString& seconds) {
    Log::info("RES_Value + Timer Game Json :" + seconds);
    Stopshowwait();
    timertext = seconds;
    timerShare = timerShare_.of(seconds);
}

// The betting flag makes this run once per round. HandleGameEnd clears the flag, which arms it for
// the next one.
void ColorPredicationManager::Stopshowwait() {
    if (betting)
        return;
    Log::info("RES_Check + Entered Stopshowwait");
    betting = true;
    audio().PlayPlaceBetSound();
    banner.show("PLACE BET", 2s);
    chips.UpdateButtonInteractability(true);
}

void ColorPredicationManager::OnCP_statusResponse(const QString& json) {
    Log::info("RES_Value Status: " + json);
    // Asked for before the snapshot is read, so a status that cannot be read still requests the
    // countdown.
    connection_.GetTimer();
    auto snapshot = readSnapshot<CPRoot>(json);
    if (!snapshot)
        return;
    // Kept after this call because placebet takes the round id from it.
    game_data = std::move(snapshot);
    player.name = Configuration::GetName();
    player.showWallet();
    const CPGameData& round = game_data->game_data.first();
    // Status "0" is a round still open; every other status is handled as its end.
    if (round.status == "0") {
        HandleOngoingGame(round.id);
        return;
    }
    // The server may report a round's end more than once; it plays once.
    if (endedRound_ == round.id) {
        Log::info("Skipped another end of round " + round.id);
        return;
    }
    endedRound_ = round.id;
    CommonUtil::ShowToast("winning: " + round.winning + " , Game Id: " + round.id);
    HandleGameEnd(round, game_data->last_winning);
}

void ColorPredicationManager::HandleOngoingGame(const QString& roundId) {
    // The round seen last, also after a return from the background, keeps its coins and stakes; what
    // another round left goes, unless its end still plays and clears it.
    const bool same = areas.ResetAmounts(roundId);
    // wheel_ starts settle_ before it finishes, so from the end of a round until its table is
    // cleared at least one of the two is running.
    if (!same && !wheel_.running() && !settle_.running())
        clearTable();
}

// Betting closes here at once, while the wheel waits two seconds before it spins.
void ColorPredicationManager::HandleGameEnd(CPGameData round, QList<CPLastWinning> last) {
    timertext = "0";
    timerShare = 0;
    betting = false;
    audio().PlayStopBetSound();
    banner.show("STOP BET", 2s);
    wheel_ = WheelWinAnim(std::move(round), std::move(last));
}

void ColorPredicationManager::placebet(const QString& code) {
    Log::info("RES_Check + Place Bet");
    if (chips.betamount == "0") {
        CommonUtil::ShowToast("Insufficient Balance");
        return;
    }
    if (!betting) {
        CommonUtil::ShowToast("Please wait for the round to start");
        return;
    }
    // Text that is no number becomes 0 and is refused by the check below, as is a code without an
    // area, such as the size bets 15 and 16.
    const int amount = parseInt(chips.betamount).value_or(0);
    if (!game_data || areas.indexOf(code) < 0 || amount <= 0) {
        Log::warning("Skipped a bet without a round or an area: " + code);
        return;
    }
    // The round id is fixed at the tap, so a reply that comes late still belongs to the round the
    // player saw.
    start(PlaceBet(code, amount, game_data->game_data.first().id));
}

// Keeps its own area, amount and round, so that each reply is credited where it was placed.
Task<> ColorPredicationManager::PlaceBet(QString code, int amount, QString roundId) {
    const auto reply = co_await APIManager::Instance->PostRaw<CPTPutBetResponse>(
        ColorPredicationConfig::PlaceBet,
        Configuration::player({{"game_id", roundId}, {"bet", code}, {"amount", QString::number(amount)}}));
    Log::info(QString("Message::%1Code::%2").arg(reply.message).arg(reply.code));
    if (reply.code == Success) {
        player.storeWallet(reply.wallet);
        const int area = areas.indexOf(code);
        audio().PlayCoinDrop();
        coins.throwCoin(amount, {Place::Own}, {Place::Area, area});
        // The wallet and the coin follow every accepted bet, but the stake is added only while the
        // bet's round is still the current one. Otherwise it would count towards the next round.
        if (Configuration::getcpid() == roundId)
            areas.addOwn(area, amount);
        // Passes the flag and not true, since betting may have closed while the reply was on its
        // way.
        chips.UpdateButtonInteractability(betting);
    } else if (reply.code == 226) {
        CommonUtil::ShowToast("Already added bet on the same number.");
    } else {
        CommonUtil::ShowToast(reply.message);
    }
}

// Takes the closing snapshot by value: the next round opens while the wheel still turns.
Task<> ColorPredicationManager::WheelWinAnim(CPGameData round, QList<CPLastWinning> last) {
    // Becomes -1 for text that is not a number from 0 to 9.
    const int number = ColourRules::number(round.winning);
    co_await delay(2s);
    if (number < 0) {
        // Nothing to spin to; the player still hears of the round and sees the wallet.
        Log::warning("The round " + round.id + " drew no number: " + round.winning);
        ShowHistoryPrediction(last);
        // Settling must run even without a spin, as it fetches the result, refreshes the wallet
        // and clears the table.
        settle_ = win(round.id);
        co_return;
    }
    audio().PlayWheelSound();
    winning = number;
    spins = spins + 1;
    co_await delay(2s);
    // Blinking and settling run side by side and are not awaited. Counted from the end of the
    // round, the spin starts at 2 s, the blinking at 4 s, the result is fetched at 7 s, and at 8 s
    // the table is cleared and the wheel rests.
    blink_ = HighlightWinner(number);
    settle_ = win(round.id);
    ShowHistoryPrediction(last);
    co_await delay(4s);
    winning = -1;
}

Task<> ColorPredicationManager::HighlightWinner(int number) {
    Log::info("HightlightObject Name" + QString::number(number));
    audio().PlayHighlightWinSound();
    // Six steps of half a second light the number at 0, 1 and 2 s and darken it between. The 3 s
    // in all match the wait at the start of win, so the result is not announced before the
    // blinking ends.
    for (int step = 0; step < 6; ++step) {
        highlighted = step % 2 == 0 ? number : -1;
        areas.light(step % 2 == 0 ? QSet<int>{number} : QSet<int>{});
        co_await delay(0.5s);
    }
    highlighted = -1;
    areas.light({});
}

Task<> ColorPredicationManager::win(QString roundId) {
    co_await delay(3s);
    // Neither the result nor the wallet is awaited, so a slow server does not delay the clearing
    // one second later.
    result_ = GetResult(roundId);
    start(player.refresh());
    co_await delay(1s);
    clearTable();
    areas.zero(true);
}

Task<> ColorPredicationManager::GetResult(QString roundId) {
    Log::info("RES_Check + API-Call + Result " + roundId);
    // A failed request arrives as a value and is only logged; the table is cleared by win all the
    // same.
    const auto reply = co_await attempt(APIManager::Instance->Post<ColorPredictionBetResult>(
        ColorPredicationConfig::GetResult, Configuration::player({{"game_id", roundId}})));
    if (!reply) {
        Log::info("RES_Check + Result + " + reply.error);
        co_return;
    }
    Log::info("Res_Value + Result: " + reply->message);
    // Here a settled bet is always a loss.
    Verdict::of(*reply, Verdict::Settled::AlwaysLost).announce();
}

void ColorPredicationManager::ShowHistoryPrediction(const QList<CPLastWinning>& last) {
    lastwinningdata.clear();
    QList<PastNumber> numbers;
    for (const CPLastWinning& row : last) {
        // Every row goes into the text list, and bead drops the unreadable ones for the strip. The
        // panel rows are filtered here, so both show drawn numbers only.
        lastwinningdata += row.winning;
        if (const QStringList colours = ColourRules::colours(row.winning); !colours.isEmpty())
            numbers += PastNumber{row.winning, colours};
    }
    history.show(lastwinningdata, bead);
    past.reset(numbers);
}

void ColorPredicationManager::showhistory() {
    // The list is filled at the end of a round, so it is still empty for a player who has not yet
    // seen one finish.
    if (lastwinningdata.isEmpty()) {
        Toasts::Instance->show("Please play atleast 1 round to view winning history", 1.5s);
        return;
    }
    historyShown = true;
}

void ColorPredicationManager::clearTable() {
    coins.clear();
}

void ColorPredicationManager::RequestGameStateUpdate() {
    Log::info("RES_Check + resume");
    connection_.reopen();
}

void ColorPredicationManager::Disconnect() {
    // The connection closes before the sounds stop, because a timer event coming in between could
    // open betting and play a sound again.
    connection_.close();
    // The background track plays on in the lobby: nothing there would start it again.
    audio().StopEffect();
    stopRoutines();
    wheel_.stop();
    Log::info("Disconnected: ");
    SceneLoader::Instance->LoadDynamicScene("HomePage.trelo");
}
