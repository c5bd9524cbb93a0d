/*
 * Turns two streams from the room's connection, timer ticks and JSON snapshots, into rounds of a
 * head or tail toss. The first tick of a round opens betting, a snapshot with status "0" sets the
 * table for an open round, and the first one after it with another status closes betting and
 * starts the ending. The ending is a set of coroutines that work on copies of the closing round,
 * because each readable snapshot replaces HTData. A bet changes the table before the server
 * answers, and tableRound_ tells a late answer whether its round is still shown.
 */
#include "games/wheelrooms/headtail/HTManager.h"

#include "core/APIManager.h"
#include "core/AudioManager.h"
#include "core/CommonUtil.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "games/cardrooms/room/Verdict.h"
#include "uikit/navigation/SceneLoader.h"

namespace {

AudioManager& audio() {
    return *AudioManager::Instance;
}

// A value other than "0" gives the T bead, even an unknown one, so no history entry is dropped
// here. The ending is stricter: it looks the side up in the areas and can find none.
std::optional<HistoryRow> bead(const QString& winning) {
    if (winning == "0")
        return HistoryRow{"H", "blue"};
    return HistoryRow{"T", "red"};
}

} // namespace

// The handlers given to the connection in Start capture this, so the connection closes before the
// parts they use are torn down.
HTManager::~HTManager() {
    connection_.close();
    coins.clear();
}

// The crowd gets its coins, chips, areas and seats before the connection opens, so the first
// snapshot finds the table set up. The chips then stay off until the first tick turns them on
// through Stopshowwait.
void HTManager::Start() {
    player.showStored();
    crowd.seatAt(coins, chips, areas, seats);
    Log::info("URL+ " + Configuration::deployment().BaseSocketUrl);
    connection_.open({.timer = [this](const QString& text) { OnHeadTail_TimerResponse(text); },
                      .status = [this](const QString& text) { OnHeadTail_statusResponse(text); },
                      .OnConnected = [this] { Log::info("Connect : " + connection_.id()); },
                      .OnResumed = [this] { RequestGameStateUpdate(); }});
    chips.UpdateButtonInteractability(false);
}

void HTManager::OnHeadTail_TimerResponse(const QString& seconds) {
    Log::info("RES_Value + Timer Game Json :" + seconds);
    // gamestart_ is false at the start and after each close, so only the first tick that follows
    // opens betting; later ticks just move the clock.
    if (!gamestart_)
        Stopshowwait();
    timertext = seconds;
    timerShare = timerShare_.of(seconds);
}

void HTManager::Stopshowwait() {
    if (HTData)
        displaylastwin(HTData->last_winning);
    gamestart_ = true;
    chips.UpdateButtonInteractability(true);
}

// online_ goes true at the first open snapshot and false at the first closed one after it, so the
// opening effects and the ending run once a round however often the status is repeated. Text that
// cannot be read leaves HTData as it was.
void HTManager::OnHeadTail_statusResponse(const QString& json) {
    Log::info("RES_Check + OnHeadTail_statusResponse: " + json);
    auto snapshot = readSnapshot<HTRootObject>(json);
    if (!snapshot) {
        Log::error("HTData is null");
        return;
    }
    HTData = std::move(snapshot);
    const HTRootObject& data = *HTData;
    const HTGameData& round = data.game_data.first();
    seats.update(data.bot_user);
    // win clears showlastdata_ near its end, so the history is redrawn here on the first snapshot
    // and once after each ending, not with every message.
    if (!showlastdata_) {
        displaylastwin(data.last_winning);
        showlastdata_ = true;
    }

    if (round.status == "0") {
        // An open status alone does not free the chips: they also wait for the round's first tick,
        // which sets gamestart_.
        chips.UpdateButtonInteractability(gamestart_);
        // What the last round left goes when a new one opens, unless its end still plays.
        if ((reconnected_ || tableRound_ != round.id) && !ending_.running())
            coins.clear();
        reconnected_ = false;
        tableRound_ = round.id;
        Configuration::gethntid.set(round.id);
        if (!online_) {
            online_ = true;
            audio().PlayPlaceBetSound();
            banner.show("PLACE BET", 2.1s);
            Log::info("status true");
            toss = 0;
            seats.sitDown();
            crowd.StartBet();
        }
        return;
    }
    Log::info(QString("Status:") + (online_ ? "true" : "false"));
    // For a player who joins when the round is already closed online_ is still false, so no ending
    // plays. The same test drops further closing snapshots once the ending has begun.
    if (!online_)
        return;
    online_ = false;
    crowd.StopBet();
    // Betting has closed: the chips rest until the next round's first second.
    gamestart_ = false;
    chips.closeAll();
    ending_ = stopdHT(round);
}

// Nothing on the table changes until all the checks have passed: the chip is not "0", a tick has
// opened betting, the latest snapshot is still open and the wallet covers the chip.
void HTManager::tapArea(const QString& code) {
    if (chips.betamount == "0") {
        CommonUtil::ShowToast("Insufficient balance");
        return;
    }
    if (!gamestart_ || !HTData)
        return;
    const HTGameData& round = HTData->game_data.first();
    if (round.status != "0") {
        CommonUtil::ShowToast(code == "0" ? "status" : "GameStatus:" + round.status);
        chips.UpdateButtonInteractability(gamestart_);
        return;
    }
    const QString wallet = Configuration::GetWallet();
    const int amount = parseInt(chips.betamount).value_or(0);
    Log::error("Wallet :" + wallet);
    Log::error("Bet Amount: " + chips.betamount);
    const auto covered = parseNumber(wallet);
    // A wallet equal to the chip is enough: 100 covers a chip of 100, and 99 does not. A chip text
    // that is not a number became 0 above and is refused here.
    if (!covered || *covered < amount || amount <= 0) {
        CommonUtil::ShowToast("Insufficient Balance");
        chips.UpdateButtonInteractability(gamestart_);
        return;
    }
    // The stake counts and the coin flies at once; a bet that the server does not take is taken back.
    const int area = areas.indexOf(code);
    areas.addOwn(area, amount);
    areas.raise(area, amount);
    audio().PlayCoinDrop();
    const int coin = coins.throwCoin(amount, {Place::Own}, {Place::Area, area});
    start(PlaceBet(code, amount, round.id, coin));
}

// Sends a bet that tapArea has already put on the table, then confirms or undoes it. A failed call
// leaves sent empty and ends in the same undo as a refusal, but without a toast.
Task<> HTManager::PlaceBet(QString code, int amount, QString roundId, int coin) {
    Log::info("RES_Check + API-Call + PlaceBet user " + Configuration::GetId() + " game " + roundId);
    const auto sent = co_await attempt(APIManager::Instance->Post<RBPutBetResponse>(
        HeadTailConfig::HeadTailPutBet,
        Configuration::player({{"game_id", roundId}, {"bet", code}, {"amount", QString::number(amount)}})));
    const bool taken = sent && sent->code == Success;
    if (sent)
        Log::info("RES_Check + PlaceBet :" + sent->message + " " + QString::number(sent->code));
    if (taken) {
        player.storeWallet(sent->wallet);
        putbetbool = true;
    } else {
        putbetbool = false;
        if (sent && sent->code == 406) {
            if (code == "0")
                Log::info("RES_Check + insufficient balance for head");
            Log::info("RES_Check + PlaceBet : 406 " + sent->message);
            CommonUtil::ShowToast(sent->message);
        }
        // Only a stake that is still on this round's table is taken back.
        if (tableRound_ == roundId) {
            const int area = areas.indexOf(code);
            // Adding the negative amount reverses this one tap: with 50 staked, a tap of 20 showed
            // 70, and a refusal brings it back to 50.
            areas.addOwn(area, -amount);
            areas.raise(area, -amount);
            coins.remove(coin);
        }
    }
    chips.UpdateButtonInteractability(gamestart_);
}

// Takes the closing snapshot by value: the next round can open while this one's end still plays.
Task<> HTManager::stopdHT(HTGameData round) {
    audio().PlayStopBetSound();
    banner.show("STOP BET", 2.1s);
    co_await delay(2.1s);
    banner.hide();
    CommonUtil::ShowToast("winning: " + round.winning + " , Game Id: " + round.id);
    // The toss is started but not awaited, and win runs beside it, so only their delays keep the
    // two in step. Counted from the close, the banner goes at 2.1 s, the coin lands at 5.1 s and
    // the coins start to gather at 7.1 s. A changed delay in one shifts it against the other.
    toss_ = Diplaywinanim(round);
    co_await win(round);
}

Task<> HTManager::Diplaywinanim(HTGameData round) {
    headUp = round.winning == "0";
    toss = 1;
    audio().PlayCoinFlipSound();
    co_await delay(3s);
    audio().PlayHighlightWinSound();
    const int area = areas.indexOf(round.winning);
    // An unknown side puts the coin back to rest and skips both the blinking and the early
    // request; win then clears the coins instead of gathering them.
    if (area < 0) {
        Log::warning("The winning side " + round.winning + " is neither head nor tail");
        toss = 0;
        co_return;
    }
    toss = 2;
    blinking_ = HighlightWinner(area, round.id);
}

// The area is lit on steps 0, 2 and 4 and dark on 1, 3 and 5, so it ends dark after five pauses,
// 2.5 s. The request goes out first, about 2 s before win moves the coins.
Task<> HTManager::HighlightWinner(int area, QString roundId) {
    early_ = GetResultBeforeCoindMove(roundId);
    for (int step = 0; step < 6; ++step) {
        areas.light(step % 2 == 0 ? QSet<int>{area} : QSet<int>{});
        if (step < 5)
            co_await delay(0.5s);
    }
}

// Learns ahead of the coin flight whether the player won, and leaves the announcing to GetResult.
// The flag is cleared before the wait so that an earlier round's win cannot linger; a code other
// than 102 leaves it false.
Task<> HTManager::GetResultBeforeCoindMove(QString roundId) {
    IsImWinOrNOt = false;
    const auto reply = co_await APIManager::Instance->Post<HeadAndtailBetResult>(
        HeadTailConfig::HeadTailResult, Configuration::player({{"game_id", roundId}}));
    if (reply.code == 102)
        IsImWinOrNOt = true;
    else if (reply.code == 103)
        IsImWinOrNOt = false;
}

Task<> HTManager::win(HTGameData round) {
    timertext = "0";
    timerShare = 0;
    co_await delay(1s);
    crowd.StopBet();
    co_await delay(4s);
    result_ = GetResult(round.id);
    const int area = areas.indexOf(round.winning);
    // This is read before areas.zero wipes the stakes below; after it the player's bet could no
    // longer be seen.
    const bool staked = areas.staked();
    if (area >= 0) {
        // playerWon is a function and not a value because the early reply may still be on its way:
        // the flag is read when the coin layer asks for it.
        settling_ = coins.MoveAllCoinsIntoTop({.winningArea = area,
                                               .playerStaked = staked,
                                               .playerWon = [this] { return IsImWinOrNOt; },
                                               .seats = seats.taken()});
    } else {
        coins.clear();
    }
    areas.zero(true);
    co_await delay(2s);
    showlastdata_ = false;
    if (HTData)
        displaylastwin(HTData->last_winning);
    connection_.GetTimer();
}

// Repeats the early request, this time to announce the outcome and then refresh the player's
// plate.
Task<> HTManager::GetResult(QString roundId) {
    Log::info("RES_Check + API-Call + Result");
    Log::info("user " + Configuration::GetId() + " game " + roundId);
    const auto reply = co_await APIManager::Instance->Post<HeadAndtailBetResult>(
        HeadTailConfig::HeadTailResult, Configuration::player({{"game_id", roundId}}));
    Log::info("Head Tail Result " + reply.message);
    Verdict::of(reply, Verdict::Settled::AlwaysLost).announce();
    co_await player.refresh();
}

void HTManager::displaylastwin(const QList<HTLastWinning>& past) {
    QStringList winning;
    for (const HTLastWinning& row : past)
        winning += row.winning;
    history.show(winning, bead);
}

void HTManager::RequestGameStateUpdate() {
    Log::info("RES_Check + resume");
    Log::info("URL+ " + Configuration::deployment().BaseSocketUrl);
    connection_.reopen();
    // With this set, the next open snapshot clears the coins even if it carries the same round id,
    // unless an ending is still playing.
    reconnected_ = true;
}

// The connection closes first, so that no new message starts a routine while the running ones are
// being stopped.
void HTManager::Disconnect() {
    connection_.close();
    stopRoutines();
    ending_.stop();
    Log::info("Disconnected: ");
    audio().StopEffect();
    SceneLoader::Instance->LoadDynamicScene("HomePage.trelo");
}
