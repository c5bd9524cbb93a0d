/*
 * Runs one room from two streams of socket events: the timer text opens betting and the status
 * snapshots open and close the round. A closing snapshot starts finishRound, which plays the
 * light, the winner and the settlement one after another and then asks for the timer again. Bets
 * run beside this as tasks of their own and check on return whether their round is still open. The
 * flags online_, gamestart_, timeshow_ and showrecord_ link the streams, so each must be set and
 * cleared at its place in the round.
 */
#include "games/wheelrooms/animalroulette/AnimalRoulletManager.h"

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

// The codes count from 1, so "4" gives names[3], Wolf. Text that is no number becomes 0 and is
// refused with the other codes outside 1 to 8.
std::optional<HistoryRow> bead(const QString& winning) {
    static const QStringList names = {"Tiger", "Snake", "Shark", "Wolf", "Cheetah", "Bear", "Whale", "Lion"};
    const int code = parseInt(winning).value_or(0);
    if (code < 1 || code > names.size())
        return std::nullopt;
    return HistoryRow{names[code - 1], "blue", "AnimalRoulette/bead-" + winning};
}

} // namespace

AnimalRoulletManager::~AnimalRoulletManager() {
    // The socket handlers capture this, so the connection closes before the rest is taken down.
    connection_.close();
    clearTable();
}

void AnimalRoulletManager::Start() {
    player.showStored();
    seats.withCoins = true;
    crowd.seatAt(coins, chips, areas, seats);
    Log::info("URL+ " + Configuration::deployment().BaseSocketUrl);
    connection_.open({.timer = [this](const QString& text) { Onanimalroulette_TimerResponse(text); },
                      .status = [this](const QString& text) { OnanimalrouletteStatus_statusResponse(text); },
                      .OnConnected =
                          [this] {
                              Log::info("Connect : " + connection_.id());
                              IsConnection = true;
                          },
                      .OnResumed = [this] { RequestGameStateUpdate(); }});
    // The chips stay off until the first timer event opens the round in Stopshowwait.
    chips.UpdateButtonInteractability(false);
}

void AnimalRoulletManager::Onanimalroulette_TimerResponse(const QString& seconds) {
    Log::info("Timer Game Json :" + seconds);
    if (!timeshow_)
        Stopshowwait();
    timertext = seconds;
    timerShare = timerShare_.of(seconds);
}

// Opens the chips at the first timer event of a round.
void AnimalRoulletManager::Stopshowwait() {
    // Lets ClickedAnimal through; the closing snapshot takes it back.
    gamestart_ = true;
    timeshow_ = true;
    audio().PlayPlaceBetSound();
    banner.show("PLACE BET", 2s);
    // Makes the next open snapshot count as the first of its round, so that it starts the crowd.
    online_ = false;
    chips.UpdateButtonInteractability(true);
}

void AnimalRoulletManager::OnanimalrouletteStatus_statusResponse(const QString& json) {
    Log::info("JSON: " + json);
    auto snapshot = readSnapshot<ARRootObject>(json);
    if (!snapshot)
        return;
    // `data` and `round` below point into ARData and hold only until the next snapshot replaces
    // it. What outlives this call must be copied.
    ARData = std::move(snapshot);
    const ARRootObject& data = *ARData;
    const ARGameData& round = data.game_data.first();
    seats.update(data.bot_user);
    seats.sitDown();
    // The history is drawn once for each round: win() clears the flag after the settlement, and
    // the next snapshot then brings the new list.
    if (!showrecord_) {
        DisplayLastWin(data.last_winning);
        showrecord_ = true;
    }

    if (round.status == "0") {
        if (!online_) {
            online_ = true;
            crowd.StartBet();
        }
        // `same` tells whether the table already belonged to this round. After a reconnection the
        // coins go even when it did.
        const bool same = areas.ResetAmounts(round.id);
        // Whatever the last round left on the table goes when a new one opens, unless its end still plays.
        if ((!same || reconnected_) && !ending_.running())
            clearTable();
        reconnected_ = false;
        return;
    }
    // Ignores a repeated closing snapshot, and one that arrives when no open round was seen, so
    // that the end plays once.
    if (!online_)
        return;
    CommonUtil::ShowToast("winning: " + round.winning + " , Game Id: " + round.id);
    online_ = false;
    crowd.StopBet();
    gamestart_ = false;
    chips.closeAll();
    audio().PlayStopBetSound();
    banner.show("STOP BET", 2s);
    // A round without its stop still ends, and still asks for its result.
    ending_ = finishRound(round, data.game_cards.isEmpty() ? QString() : data.game_cards.first().card);
}

void AnimalRoulletManager::ClickedArea(int area) {
    if (areas.rows.has(area))
        ClickedAnimal(areas.rows[area].code);
}

void AnimalRoulletManager::ClickedAnimal(const QString& code) {
    if (chips.betamount == "0") {
        CommonUtil::ShowToast("Insufficient balance");
        return;
    }
    if (!gamestart_) {
        CommonUtil::ShowToast("Please wait for the round to start");
        return;
    }
    // The timer and the snapshots are separate messages, so gamestart_ alone does not prove that
    // the latest snapshot is still open.
    if (!ARData || ARData->game_data.first().status != "0") {
        CommonUtil::ShowToast("Game is not active");
        return;
    }
    Log::info("RES_Check + Clicked " + code);
    // The round id is taken now and travels with the bet, since ARData may hold another round when
    // the reply comes.
    start(PlaceBet(code, parseInt(chips.betamount).value_or(0), ARData->game_data.first().id));
}

// Keeps its own area, amount and round, so that each reply is credited where it was placed.
Task<> AnimalRoulletManager::PlaceBet(QString code, int amount, QString roundId) {
    Log::info("RES_Check + API-Call + PlaceBet");
    const auto reply = co_await APIManager::Instance->Post<RoomWalletReply>(
        AnimalRoulletConfig::AnimalRoulletePutBet,
        Configuration::player({{"game_id", roundId}, {"bet", code}, {"amount", QString::number(amount)}}));
    // A refusal with code 406 shows the server's message; other failures end silently. Neither
    // throws a coin nor changes the balance.
    if (reply.code == 406) {
        CommonUtil::ShowToast(reply.message);
        co_return;
    }
    if (reply.code != Success)
        co_return;
    Log::info("RES_Check + Bet Placed: " + code);
    const int area = areas.indexOf(code);
    // A bet whose round has closed meanwhile no longer lands on this round's table.
    if (area < 0) {
        Log::warning("Invalid bet type");
    } else if (AnimalRoulletConfig::getAnimalrouletteid() == roundId && online_) {
        audio().PlayCoinDrop();
        coins.throwCoin(amount, {Place::Own}, {Place::Area, area});
        areas.addOwn(area, amount);
        areas.raise(area, amount);
    }
    // Outside the round check on purpose of the balance: an accepted bet has changed the wallet
    // even if its round has closed meanwhile.
    player.storeWallet(reply.wallet);
    chips.UpdateButtonInteractability(gamestart_);
}

// Takes the closing snapshot by value: the next round can open while this one's end still plays.
Task<> AnimalRoulletManager::finishRound(ARGameData round, QString stop) {
    // As long as the "STOP BET" banner is shown, so the light starts after it.
    co_await delay(2s);
    banner.hide();
    co_await HighlightSequence(stop);
    co_await win(round);
}

Task<> AnimalRoulletManager::HighlightSequence(QString stop) {
    timertext = "0";
    timerShare = 0;
    co_await delay(1s);
    crowd.StopBet();
    Log::info("WIN RESULT STRING::" + stop);
    // One lap, then on to the stop. The stop counts from 1 and the lights from 0: stop "10" is
    // light 9, which belongs to area 9 mod 8 = 1, Snake.
    const RingRun run = RingRun::plan(lights, stop, 1);
    if (!run.stop)
        Log::warning("The stop " + stop + " is not on the ring: the light ends with its lap");
    audio().PlayWheelSound();
    co_await chase(run, lights, 0.1s, [this](int light) { currentIndex = light; });
    // With a stop found, the light stays lit and marks where the coins gather; without one the
    // ring goes dark.
    if (run.stop) {
        collectAt = *run.stop;
        co_await delay(0.6s);
    } else {
        currentIndex = -1;
    }
}

Task<> AnimalRoulletManager::HighlightWinner(int area) {
    audio().PlayHighlightWinSound();
    // Even steps light the area and odd ones darken it: four blinks of one second. The last step
    // is dark and has no wait, so the whole takes 3.5 s.
    for (int step = 0; step < 8; ++step) {
        areas.light(step % 2 == 0 ? QSet<int>{area} : QSet<int>{});
        if (step < 7)
            co_await delay(0.5s);
    }
}

Task<> AnimalRoulletManager::win(ARGameData round) {
    // An unknown code gives a negative area. Blinking and coins are then skipped, but the result
    // is still fetched and the room still made ready for the next round.
    const int area = areas.indexOf(round.winning);
    if (area >= 0)
        blinking_ = HighlightWinner(area);
    else
        Log::warning("The winning code " + round.winning + " names no animal");
    co_await delay(1.2s);
    Log::info("Winning::" + round.winning);
    // Runs beside this routine, which leaves the reply half a second before it reads the outcome.
    result_ = GetResult(round.id);
    co_await delay(0.5s);
    audio().PlayCoinDrop();
    Log::info("resultString:" + round.winning);
    // The settlement reads the result as it stands now; a reply that comes later does not change it.
    const bool won = winning_ == 1;
    // Rounds to the nearest whole coin: a payout of 0.4 counts as none, one of 0.5 as 1.
    const bool staked = std::lround(winamount_) > 0;
    if (area >= 0) {
        settling_ = coins.MoveAllCoinsIntoTop({.winningArea = area,
                                               .playerStaked = staked,
                                               .playerWon = [won] { return won; },
                                               .seats = seats.taken()});
    }
    areas.zero(true);
    currentIndex = -1;
    // With the 1.2 s and 0.5 s above this makes 3.7 s, just enough for the 3.5 s of blinking to
    // end before the table is cleared.
    co_await delay(2s);
    clearTable();
    start(player.refresh());
    // Both flags are cleared before the timer is asked for, so that its next event opens the chips
    // and the next snapshot redraws the history.
    showrecord_ = false;
    timeshow_ = false;
    connection_.GetTimer();
}

Task<> AnimalRoulletManager::GetResult(QString roundId) {
    // Cleared before the request, so that a late or failed reply reads as no win and not as the
    // last round's.
    winamount_ = 0;
    winning_ = 0;
    Log::info("Login");
    Log::info("RES_Check + API-Call + Result");
    Log::info("user " + Configuration::GetId() + " game " + roundId);
    const auto reply = co_await APIManager::Instance->Post<AnimalRouletteBetResult>(
        AnimalRoulletConfig::AnimalRouletteResult, Configuration::player({{"game_id", roundId}}));
    Log::info("Result Message" + reply.message);
    const Verdict verdict = Verdict::of(reply, Verdict::Settled::AlwaysLost);
    if (verdict.kind == Verdict::Won) {
        audio().PlayWinSound();
        winning_ = 1;
        winamount_ = reply.win_amount;
    } else if (verdict.kind == Verdict::Lost) {
        audio().PlayLoseSound();
    }
    if (!verdict.toast.isEmpty())
        CommonUtil::ShowToast(verdict.toast);
}

void AnimalRoulletManager::clearTable() {
    coins.clear();
    collectAt = -1;
}

void AnimalRoulletManager::DisplayLastWin(const QList<ARLastWinning>& past) {
    QStringList winning;
    for (const ARLastWinning& row : past)
        winning += row.winning;
    history.show(winning, bead);
}

void AnimalRoulletManager::RequestGameStateUpdate() {
    Log::info("RES_Check + resume");
    Log::info("URL+ " + Configuration::deployment().BaseSocketUrl);
    connection_.reopen();
    // Tells the next open snapshot to clear coins that were thrown before the break.
    reconnected_ = true;
}

void AnimalRoulletManager::Disconnect() {
    // Closed first, so that no event can start a new routine while the running ones are stopped.
    connection_.close();
    stopRoutines();
    ending_.stop();
    Log::info("Disconnected: ");
    SceneLoader::Instance->LoadDynamicScene("HomePage.trelo");
}
