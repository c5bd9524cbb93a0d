/*
 * Runs one room from the timer and status events of a socket. The first timer event after a close
 * opens betting, and a closing snapshot starts three routines at once: the stop sign, the light
 * with its car, and the settlement in win(). These do not wait for one another, so their delays
 * must fit together. win() is the longest fixed sequence: it fetches the result, moves the coins,
 * clears the table and asks for the next timer. winAmount_ carries the result from GetResult to
 * the coins while both are under way.
 */
#include "games/wheelrooms/carroulette/CarRouletteManager.h"

#include "core/APIManager.h"
#include "core/AudioManager.h"
#include "core/CommonUtil.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "games/cardrooms/room/Verdict.h"
#include "games/wheelrooms/ring/LightChase.h"
#include "uikit/navigation/SceneLoader.h"

namespace {

AudioManager& audio() {
    return *AudioManager::Instance;
}

// Winning codes count from 1: "3" gives names[2], Comet. Unreadable text becomes 0 and gives no
// bead, like a code above 8.
std::optional<HistoryRow> bead(const QString& winning) {
    static const QStringList names = {"Polaris", "Bison",   "Comet", "Blaze",
                                      "Hawk",    "Griffin", "Volt",  "Stag"};
    const int code = parseInt(winning).value_or(0);
    if (code < 1 || code > names.size())
        return std::nullopt;
    return HistoryRow{names[code - 1], "blue", "CarRoulette/bead-" + winning};
}

} // namespace

CarRouletteManager::~CarRouletteManager() {
    // The handlers hold this, so no event may arrive once the members start to go.
    connection_.close();
    clearTable();
}

void CarRouletteManager::Start() {
    seats.withCoins = true;
    crowd.seatAt(coins, chips, areas, seats);
    Log::info("URL+ " + Configuration::deployment().BaseSocketUrl);
    connection_.open({.timer = [this](const QString& text) { OnCarroulette_TimerResponse(text); },
                      .status = [this](const QString& text) { OncarrouletteStatus_statusResponse(text); },
                      .OnConnected = [this] { Log::info("Connect : " + connection_.id()); }});
    // This room keeps its one connection when the app returns from the background.
    player.showStored();
    // Shows the stored balance at once and lets the server's answer follow, without holding up the
    // start.
    start(player.refresh());
    chips.UpdateButtonInteractability(false);
}

void CarRouletteManager::OnCarroulette_TimerResponse(const QString& seconds) {
    Log::info("Timer Game Json :" + seconds);
    // gamestart_ is cleared by the closing snapshot, so only the first timer event after a close
    // opens betting again.
    if (!gamestart_)
        Stopshowwait();
    // The green light shows for the first second of a round.
    PlacebetAni = !FirstTime_Ani;
    // Set after it was read above: the first event of a round turns the light on, the second finds
    // the flag set and turns it off. The close resets it.
    FirstTime_Ani = true;
    timerShown = true;
    timertext = seconds;
    timerShare = timerShare_.of(seconds);
}

void CarRouletteManager::Stopshowwait() {
    audio().PlayPlaceBetSound();
    // A timer event can come before the first snapshot, when there is no history to show yet.
    if (CRData)
        displaylastwin(CRData->last_winning);
    gamestart_ = true;
    chips.UpdateButtonInteractability(true);
}

void CarRouletteManager::OncarrouletteStatus_statusResponse(const QString& json) {
    Log::info("JSON: " + json);
    auto snapshot = readSnapshot<CRRootObject>(json);
    if (!snapshot)
        return;
    // Replaces the previous snapshot, so references into it end here. An unreadable message has
    // returned above and leaves the old one in place.
    CRData = std::move(snapshot);
    const CRRootObject& data = *CRData;
    const CRGameData& round = data.game_data.first();
    seats.update(data.bot_user);
    seats.sitDown();
    if (!click_) {
        player.showStored();
        click_ = true;
    }
    // win() clears this flag at its end, and the next snapshot then shows the list with the
    // finished round's successor state.
    if (!showrecord_) {
        displaylastwin(data.last_winning);
        showrecord_ = true;
    }

    if (round.status == "0") {
        // Called for each open snapshot, also when the id is unchanged; only a new round clears
        // the coins.
        const bool same = areas.ResetAmounts(round.id);
        // What the last round left goes when a new one opens, unless its end still plays.
        if (!same && !ending_.running())
            clearTable();
        if (!online_) {
            online_ = true;
            crowd.StartBet();
        }
        return;
    }
    Log::info("Status " + round.status);
    // A closing snapshot counts only after an open one. Repeats stop here, or they would start the
    // three routines again.
    if (!online_)
        return;
    online_ = false;
    crowd.StopBet();
    chips.closeAll();
    timerShown = false;
    FirstTime_Ani = false;
    PlacebetAni = false;
    gamestart_ = false;
    // Must be zero before win() starts: the coins ask for it while they move, and the last round's
    // payout would send them to the player.
    winAmount_ = 0;
    stopping_ = stopBet();
    // Without a stop the round still ends: the light runs its laps and goes out, and the
    // settlement goes by the winning code alone.
    const QString stop = data.game_cards.isEmpty() ? QString() : data.game_cards.first().card;
    // The ring, the car and the settlement start together, each with the closing snapshot.
    ringing_ = HighlightSequence(stop, parseInt(round.winning).value_or(0) - 1);
    ending_ = win(round);
}

void CarRouletteManager::ClickedArea(int area) {
    // The index comes from the scene and is checked before it is used on the rows.
    if (areas.rows.has(area))
        ClickedCar(areas.rows[area].code);
}

void CarRouletteManager::ClickedCar(const QString& code) {
    if (chips.betamount == "0") {
        CommonUtil::ShowToast("Insufficient balance");
        return;
    }
    if (!gamestart_) {
        CommonUtil::ShowToast("Please wait for the round to start");
        return;
    }
    // gamestart_ follows the timer events and this check follows the snapshots; a bet needs both
    // to say that the round is open.
    if (!CRData || CRData->game_data.first().status != "0") {
        CommonUtil::ShowToast("Game is not active");
        return;
    }
    Log::info("RES_Check + Clicked " + code);
    // The amount and the round id are fixed at the tap, so a later change of chip or round does
    // not alter this bet.
    start(PutBet(code, parseInt(chips.betamount).value_or(0), CRData->game_data.first().id));
}

// Keeps its own make, amount and round, so that each reply is credited where it was placed.
Task<> CarRouletteManager::PutBet(QString code, int amount, QString roundId) {
    Log::info("RES_Check + API-Call + PlaceBet");
    const auto reply = co_await APIManager::Instance->Post<JsonResponse>(
        CarRoulleteConfig::PlaceBet,
        Configuration::player({{"game_id", roundId}, {"bet", code}, {"amount", QString::number(amount)}}));
    // Only this code brings a message for the player; other failures end without one. In both
    // cases the balance and the table stay as they are.
    if (reply.code == 406) {
        CommonUtil::ShowToast(reply.message);
        co_return;
    }
    if (reply.code != Success)
        co_return;
    // Stored before the round is checked, because an accepted bet changes the balance even when
    // its coin can no longer be shown.
    player.storeWallet(reply.wallet);
    putbetbool = true;
    Log::info("RES_Check + Bet Placed: " + code);
    const int area = areas.indexOf(code);
    // The coin lands only if the table still belongs to the bet's round and that round is open. A
    // reply that comes after the close changes the balance alone.
    if (area >= 0 && CarRoulleteConfig::getCarRouletteid() == roundId && online_) {
        audio().PlayCoinDrop();
        coins.throwCoin(amount, {Place::Own}, {Place::Area, area});
        // The table's totals are the crowd's; the player's own stake shows beside them.
        areas.addOwn(area, amount);
    }
    // Uses gamestart_ as it is now, after the wait, so a late reply does not open the chips of a
    // closed round.
    chips.UpdateButtonInteractability(gamestart_);
}

Task<> CarRouletteManager::stopBet() {
    audio().PlayStopBetSound();
    stopbetAni = true;
    // Runs on its own, so the two seconds of the sign delay neither the light nor the settlement.
    co_await delay(2s);
    stopbetAni = false;
}

// Three laps of the light, then on to the server's stop; a stop that is not on the ring ends with the laps.
Task<> CarRouletteManager::HighlightSequence(QString stop, int make) {
    timertext = "0";
    timerShare = 0;
    audio().PlayCarRacingSound();
    co_await delay(1s);
    crowd.StopBet();
    Log::info("WIN RESULT STRING::" + stop);
    carShown = true;
    // The caller passes the winning code less one, so "3" arrives as 2. An unreadable code arrives
    // as -1 and is held at 0, which keeps the index within the eight cars.
    stopCar = std::clamp(make, 0, 7);
    // Counts up so that the value changes each round, even when the same car wins twice; it
    // follows stopCar, which is then already set.
    races = races + 1;
    Log::info("Car path restarted.");
    const RingRun run = RingRun::plan(lights, stop, 3);
    if (!run.stop)
        Log::warning("The stop " + stop + " is not on the ring: the light ends with its laps");
    co_await chase(run, lights, 0.05s, [this](int light) { currentIndex = light; });
    // With a stop the light stays on it until win() darkens the ring.
    if (!run.stop)
        currentIndex = -1;
}

Task<> CarRouletteManager::HighlightWinner(int area) {
    audio().PlayHighlightWinSound();
    // Eight steps with seven waits of half a second: lit at 0, 1, 2 and 3 s, dark between, and
    // dark at the end after 3.5 s.
    for (int step = 0; step < 8; ++step) {
        areas.light(step % 2 == 0 ? QSet<int>{area} : QSet<int>{});
        if (step < 7)
            co_await delay(0.5s);
    }
    // The car leaves with the last blink. win() hides it again later, which also covers a code
    // that names no area and so never blinks.
    carShown = false;
}

Task<> CarRouletteManager::win(CRGameData round) {
    CommonUtil::ShowToast("winning: " + round.winning + " , Game Id: " + round.id);
    // Time for the light and the car, which started together with this routine. This is a fixed
    // wait and does not follow the length of the chase.
    co_await delay(5s);
    const int area = areas.indexOf(round.winning);
    if (area >= 0)
        blinking_ = HighlightWinner(area);
    else
        Log::warning("The winning code " + round.winning + " names no make");
    co_await delay(2s);
    Log::info("WINBOBJECT NAME::" + round.winning);
    // The request and the coins run side by side. A reply that arrives while the coins gather can
    // still decide where they go; until then winAmount_ is 0 and counts as no win.
    result_ = GetResult(round.id);
    if (area >= 0) {
        audio().PlayCoinDrop();
        collectAt = area;
        // A coin goes to the player while the latest result of this round says it paid.
        settling_ = coins.MoveAllCoinsIntoTop({.winningArea = area,
                                               .playerStaked = true,
                                               .playerWon = [this] { return winAmount_ > 0; },
                                               .seats = seats.taken(),
                                               .thin = false,
                                               .sounds = false,
                                               .gather = 0.7s,
                                               .drop = 0.7s});
    }
    areas.zero(true);
    // Covers the 0.7 s of gathering and 0.7 s of dropping with time to spare before the coins are
    // removed.
    co_await delay(3.5s);
    clearTable();
    // From here the next snapshot draws the history again. The timer is asked for last, when the
    // table is already empty.
    showrecord_ = false;
    currentIndex = -1;
    carShown = false;
    connection_.GetTimer();
}

Task<> CarRouletteManager::GetResult(QString roundId) {
    Log::info("RES_Check + API-Call + Result");
    Log::info("user " + Configuration::GetId() + " game " + roundId);
    const auto reply = co_await APIManager::Instance->Post<CarRouletteBetResult>(
        CarRoulleteConfig::CarRouletteResult, Configuration::player({{"game_id", roundId}}));
    Log::info("Result Message" + reply.message);
    // Written as soon as the reply is there, before sounds and toasts, because the moving coins
    // read it.
    winAmount_ = reply.win_amount;
    const Verdict verdict = Verdict::of(reply, Verdict::Settled::AlwaysLost);
    if (verdict.kind == Verdict::Won)
        audio().PlayWinSound();
    else if (verdict.kind == Verdict::Lost)
        audio().PlayStopBetSound();
    if (!verdict.toast.isEmpty())
        CommonUtil::ShowToast(verdict.toast);
    // Only a wallet that the reply carries as a number replaces the one shown.
    if (parseNumber(reply.wallet))
        player.storeWallet(reply.wallet);
    else
        Log::warning("A result without a wallet leaves the balance as it was");
}

void CarRouletteManager::clearTable() {
    // The coins and their gathering point go together, so that the next round's coins find no old
    // target.
    coins.clear();
    collectAt = -1;
}

void CarRouletteManager::displaylastwin(const QList<CRLastWinning>& past) {
    Log::info("displaylastwin Call");
    QStringList winning;
    for (const CRLastWinning& row : past)
        winning += row.winning;
    history.show(winning, bead);
}

void CarRouletteManager::Disconnect() {
    // No event may start a routine after this point. The settlement and the ring are then stopped
    // before the scene changes, so neither goes on in a room that is being left.
    connection_.close();
    stopRoutines();
    ending_.stop();
    ringing_.stop();
    Log::info("Disconnected: ");
    SceneLoader::Instance->LoadDynamicScene("HomePage.trelo");
}
