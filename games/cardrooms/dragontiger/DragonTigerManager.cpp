/*
 * Plays a Dragon Tiger room from countdown ticks and status snapshots. The first tick of a round
 * opens the chips, an open snapshot readies table, seats and crowd, and the first closed one
 * starts EndGame. That coroutine turns the cards, blinks the winner, starts GetResult and at last
 * asks the connection for the timer again. online_ and gamestart_ limit these steps to once a
 * round, and ending_ tells whether the old round still needs the table.
 */
#include "games/cardrooms/dragontiger/DragonTigerManager.h"

#include "core/APIManager.h"
#include "core/AudioManager.h"
#include "core/CommonUtil.h"
#include "engine/Numbers.h"
#include "games/cardrooms/room/Verdict.h"
#include "games/common/Card.h"
#include "uikit/navigation/SceneLoader.h"

namespace {

AudioManager& audio() {
    return *AudioManager::Instance;
}

// Other codes give no row.
std::optional<HistoryRow> bead(const QString& winning) {
    if (winning == "0")
        return HistoryRow{"D", "blue"};
    if (winning == "1")
        return HistoryRow{"T", "red"};
    if (winning == "2")
        return HistoryRow{"=", "green"};
    return std::nullopt;
}

} // namespace

// The connection's handlers capture this, so it closes before the table is cleared and the members
// go.
DragonTigerManager::~DragonTigerManager() {
    connection_.close();
    clearTable();
}

void DragonTigerManager::Start() {
    player.showStored();
    crowd.seatAt(coins, chips, areas, seats);
    connection_.open({.timer = [this](const QString& text) { OnTimerResponse(text); },
                      .status = [this](const QString& text) { OnStatusResponse(text); },
                      .OnConnected = [this] { Log::info("Connect : " + connection_.id()); },
                      .OnDisconnected = [] { AudioManager::StopAudio(); },
                      .OnResumed = [this] { RequestGameStateUpdate(); }});
    // Chips stay locked until a tick reaches OnTimerResponse.
    chips.UpdateButtonInteractability(false);
}

void DragonTigerManager::OnTimerResponse(const QString& seconds) {
    Log::info("Timer Game Json :" + seconds);
    // Only the first tick after a round's end gets in here; EndGame sets gamestart_ back to false.
    if (!gamestart_) {
        if (DragonTigerData)
            ShowLast10Win(DragonTigerData->last_winning);
        audio().PlayPlaceBetSound();
        banner.show("PLACE BET", 2s);
        gamestart_ = true;
        chips.UpdateButtonInteractability(true);
    }
    timertext = seconds;
    timerShare = timerShare_.of(seconds);
}

void DragonTigerManager::OnStatusResponse(const QString& json) {
    Log::info("RES_Value Status JSON: " + json);
    auto snapshot = readSnapshot<DTSocketResponse>(json);
    if (!snapshot)
        return;
    // Stored before use: data and round refer into the kept snapshot, and the next one replaces
    // it.
    DragonTigerData = std::move(snapshot);
    const DTSocketResponse& data = *DragonTigerData;
    const DTGameData& round = data.game_data.first();
    // Fills the strip as soon as the room is entered; later updates come with the first tick of a
    // round and from EndGame.
    if (!firstHistory_) {
        firstHistory_ = true;
        ShowLast10Win(data.last_winning);
    }
    seats.update(data.bot_user);

    if (round.status != "0") {
        CommonUtil::ShowToast("winning: " + round.winning + " , Game Id: " + round.id);
        Log::info(QString("Status:") + (online_ ? "true " : "false ") + round.status);
        // Closed snapshots repeat, but only the first after an open one starts the end. A player
        // who enters during a closed round has online_ still false and sees no ending.
        if (online_) {
            online_ = false;
            ending_ = EndGame(round, data.game_cards, data.last_winning);
            crowd.StopBet();
        }
        return;
    }

    const bool same = areas.ResetAmounts(round.id);
    // What the last round left goes when a new one opens, unless its end still plays.
    if ((!same || reconnected_) && !ending_.running())
        clearTable();
    // After a resume the table is also cleared for an unchanged round, since reconnected_
    // overrides same above; the flag must therefore be reset only after that check.
    if (reconnected_) {
        reconnected_ = false;
        GameEnded = false;
    }
    // Seats and crowd start once per open round, not on each snapshot.
    if (!online_) {
        online_ = true;
        Log::info("Online");
        seats.sitDown();
        crowd.StartBet();
    }
}

void DragonTigerManager::tapArea(const QString& code) {
    if (chips.betamount == "0") {
        CommonUtil::ShowToast("Insufficient balance");
        return;
    }
    if (!DragonTigerData || DragonTigerData->game_data.first().status != "0")
        return;
    const auto wallet = parseNumber(Configuration::GetWallet());
    const int amount = parseInt(chips.betamount).value_or(0);
    // A bet of the whole balance is allowed: with 100 in the wallet, a chip of 100 passes and one
    // of 200 is refused. An unreadable wallet counts as too little.
    if (!wallet || *wallet < amount || amount <= 0) {
        CommonUtil::ShowToast("Insufficient Balance");
        return;
    }
    start(PlaceBet(code, amount, DragonTigerData->game_data.first().id));
    audio().PlayCoinDrop();
    // The coin flies without waiting for the reply; the area's totals change only when PlaceBet
    // gets Success.
    coins.throwCoin(amount, {Place::Own}, {Place::Area, areas.indexOf(code)});
}

Task<> DragonTigerManager::PlaceBet(QString code, int amount, QString roundId) {
    Log::info("RES_Check + API-Call + PlaceBet");
    const auto reply = co_await APIManager::Instance->Post<JsonResponse>(
        DragonTigerConfig::DragonTigerPutBet,
        Configuration::player({{"game_id", roundId}, {"bet", code}, {"amount", QString::number(amount)}}));
    if (reply.code == 406) {
        CommonUtil::ShowToast(reply.message);
        co_return;
    }
    if (reply.code == Success) {
        player.storeWallet(reply.wallet);
        // The reply can arrive after the round has changed. The new balance still holds, but the
        // stake must not count in another round's totals.
        if (DragonTigerConfig::GetDragonTigerId() == roundId) {
            const int area = areas.indexOf(code);
            areas.addOwn(area, amount);
            areas.raise(area, amount);
        }
    }
    chips.UpdateButtonInteractability(gamestart_);
}

// Takes the closing snapshot by value: the next round may open before this one's end has played.
Task<> DragonTigerManager::EndGame(DTGameData round, QList<DTGameCard> cards, QList<DTLastWinning> past) {
    // Other closed states get no ending.
    if (round.status != "1")
        co_return;
    audio().PlayStopBetSound();
    banner.show("STOP BET", 2.1s);
    chips.UpdateButtonInteractability(false);
    Log::info("RES_Check + Called endgame 1");
    Log::info("RES_Check + Game Over");
    // Read before the waits, because the totals are zeroed before GetResult uses this for the
    // coins.
    const bool staked = areas.staked();
    co_await delay(2.1s);

    Log::warning("FetchFinalCards");
    QStringList picked;
    // Jokers and unreadable codes are skipped, so the two places go to the first two cards that
    // could be parsed.
    for (const DTGameCard& card : cards) {
        if (const auto known = Card::parse(card.card); known && !known->isJoker()) {
            Log::info("RES_check + my cards " + known->code());
            picked += known->code();
        } else {
            Log::info("Card not found: " + card.card);
        }
    }
    // Only this round's cards, and a face-down card for any that the server left out.
    picked = picked.mid(0, 2);
    while (picked.size() < 2)
        picked += QString();
    finalCards = picked;
    audio().PlayCardFlipSound();
    cardsUp = true;
    timertext = "0";
    timerShare = 0;
    co_await delay(1s);

    Log::info("RES_Check + winning " + round.winning);
    // Whatever is not "0" or "1" counts as the tie, code "2". The result is a row index for light
    // and for the coins, and the lower bound keeps a missing row's -1 away from them.
    const int area =
        std::max(0, areas.indexOf(round.winning == "0" || round.winning == "1" ? round.winning : "2"));
    if (round.winning == "0")
        audio().PlayDragonHightligtWin();
    else if (round.winning == "1")
        audio().PlayTigerHighlightWin();
    else
        audio().PlayHighlightWinSound();
    winner = area;
    // Runs beside this sequence: the blinking takes 4.8 s, while the next step comes after 2.5 s.
    blinking_ = blink(area);
    co_await delay(2.5s);

    GameEnded = true;
    // Lets the next tick open betting with its sound and banner. This point is 5.6 s after the end
    // began: 2.1, 1 and 2.5.
    gamestart_ = false;
    ShowLast10Win(past);
    winner = -1;
    // Gets staked as a copy, since the next line zeroes the totals it came from.
    result_ = GetResult(round.id, area, staked);
    areas.zero(true);
    cardsUp = false;
    // Until these 1.8 s are over ending_ still runs, so a new round's snapshot does not clear the
    // table under the moving coins.
    co_await delay(0.8s + 1s);
    connection_.GetTimer();
}

// Lit on even steps and dark on odd ones.
Task<> DragonTigerManager::blink(int area) {
    for (int step = 0; step < 12; ++step) {
        areas.light(step % 2 == 0 ? QSet<int>{area} : QSet<int>{});
        co_await delay(0.4s);
    }
    areas.light({});
}

// Clears the win flag before the request, so a win from the round before cannot steer this round's
// coins.
Task<> DragonTigerManager::GetResult(QString roundId, int winningArea, bool staked) {
    IsImWinOrNOt = false;
    Log::info("API-Call + DNT Result");
    const auto reply = co_await APIManager::Instance->Post<DragonVsTigerResult>(
        DragonTigerConfig::DragonTigerResult, Configuration::player({{"game_id", roundId}}));
    Log::info("+ Result: " + reply.message);
    // Here a settled bet is always a loss, whatever it paid.
    const Verdict verdict = Verdict::of(reply, Verdict::Settled::AlwaysLost);
    if (verdict.kind == Verdict::Lost)
        audio().PlayLoseSound();
    if (verdict.kind == Verdict::Won) {
        audio().PlayWinSound();
        IsImWinOrNOt = true;
    }
    if (!verdict.toast.isEmpty())
        CommonUtil::ShowToast(verdict.toast);
    // Started without waiting, so the coins move while the balance is fetched.
    start(player.refresh());
    // playerWon reads the member when it is called, not when the move begins.
    settling_ = coins.MoveAllCoinsIntoTop({.winningArea = winningArea,
                                           .playerStaked = staked,
                                           .playerWon = [this] { return IsImWinOrNOt; },
                                           .seats = seats.taken()});
}

// Coins, cards and their face-up state go together, so the next round starts with an empty,
// face-down table.
void DragonTigerManager::clearTable() {
    coins.clear();
    finalCards = QStringList();
    cardsUp = false;
}

void DragonTigerManager::ShowLast10Win(const QList<DTLastWinning>& past) {
    QStringList winning;
    for (const DTLastWinning& row : past)
        winning += row.winning;
    history.show(winning, bead);
}

// Shares are percentages of a fixed 20 rounds: 9 dragons give 45 and 2 ties give 10. The tie share
// is capped at what the dragon share leaves, so with 18 dragons and 4 ties it is 10, not 20.
// Without a snapshot both are 0.
void DragonTigerManager::ShowHistoryPrediction() {
    int dragon = 0, tie = 0;
    if (DragonTigerData) {
        for (const DTLastWinning& row : DragonTigerData->last_winning) {
            dragon += row.winning == "0";
            tie += row.winning == "2";
        }
    }
    dragonShare = std::clamp(dragon / 20.0 * 100, 0.0, 100.0);
    tieShare = std::clamp(tie / 20.0 * 100, 0.0, 100.0 - dragonShare);
    statsShown = true;
}

void DragonTigerManager::RequestGameStateUpdate() {
    Log::info("RES_Check + resume");
    connection_.reopen();
    // The next open snapshot then clears what was on the table before the pause, unless an end is
    // still playing.
    reconnected_ = true;
}

// The connection closes first, so no late snapshot can start another ending after the running one
// is stopped and before the scene changes.
void DragonTigerManager::Disconnect() {
    connection_.close();
    Log::info("Disconnected: ");
    stopRoutines();
    ending_.stop();
    SceneLoader::Instance->LoadDynamicScene("HomePage.trelo");
}
