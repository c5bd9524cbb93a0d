/*
 * Runs the room from the snapshots that the server pushes. The first one with status "0" opens
 * betting and the next one with another status starts endgame; online_ is the latch that lets each
 * happen once per round. A tap goes through HandleBetClick and PlaceBet, and its stake counts only
 * after the server has accepted it. endgame plays the dice, the result and the coins in order, on
 * copies of the round's data, because SevenUDData may hold the next round by then.
 */
#include "games/cardrooms/sevenupdown/sevenupdownmanager.h"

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

// Code "2" is the middle band, not the highest; an unknown code gives nullopt.
std::optional<HistoryRow> bead(const QString& winning) {
    if (winning == "0")
        return HistoryRow{"2-6", "blue"};
    if (winning == "1")
        return HistoryRow{"8-12", "red"};
    if (winning == "2")
        return HistoryRow{"7", "green"};
    return std::nullopt;
}

} // namespace

QString sevenupdownmanager::bandOf(int total) {
    return total < 7 ? "0" : total == 7 ? "2" : "1";
}

std::pair<int, int> sevenupdownmanager::facesOf(int total) {
    // The first die takes as much as it can while leaving at least 1: a total of 9 gives 6 and 3,
    // and 4 gives 3 and 1. A total of 0 would give 1 and 1, so animatedice sets the faces to 0
    // itself.
    const int first = std::clamp(total - 1, 1, 6);
    return {first, std::clamp(total - first, 1, 6)};
}

sevenupdownmanager::~sevenupdownmanager() {
    // The handlers capture `this`, so the link closes before the members are torn down.
    connection_.close();
    coins.clear();
}

void sevenupdownmanager::Start() {
    player.showStored();
    // The crowd gets its parts before the link opens, since a snapshot may start it once events
    // arrive.
    crowd.seatAt(coins, chips, areas, seats);
    connection_.open({.timer = [this](const QString& text) { OnTimerResponse(text); },
                      .status = [this](const QString& text) { OnStatusResponse(text); },
                      .OnConnected =
                          [] {
                              // The server pushes this room's events unasked.
                              Log::info("RES_Check Connect : ");
                              Log::info("RES_CHECK");
                              Log::info("RES_VALUE EMIT-roulette_timer ");
                          },
                      .OnResumed = [this] { OnResume(); }});
    chips.UpdateButtonInteractability(false);
}

void sevenupdownmanager::OnTimerResponse(const QString& seconds) {
    Log::info("Timer Game Json :" + seconds);
    // RoomConnection has already dropped text that is no whole number.
    timertext = seconds;
    timerShare = timerShare_.of(seconds);
}

void sevenupdownmanager::OnStatusResponse(const QString& json) {
    Log::info("JSON: " + json);
    auto snapshot = readSnapshot<sevenupdownRootObject>(json);
    if (!snapshot)
        return;
    // A snapshot that could not be read has returned above, so the last good one stays for
    // HandleBetClick to check.
    SevenUDData = std::move(snapshot);
    const sevenupdownRootObject& data = *SevenUDData;
    const sevenupdownGameData& round = data.game_data.first();
    ShowLast10Win(data.last_winning);
    seats.update(data.bot_user);
    Log::error("STATUS RESPONSE:" + round.status);

    if (round.status == "0") {
        // Runs on each open snapshot, outside the latch below, so that a new round id reaches the
        // areas even if no closing status came in between.
        const bool same = areas.ResetAmounts(round.id);
        if (reconnected_) {
            coins.clear();
            reconnected_ = false;
            GameEnded = false;
        }
        if (!online_) {
            audio().PlayPlaceBetSound();
            banner.show("PLACE BET", 1.5s);
            seats.sitDown();
            gamestart_ = true;
            chips.UpdateButtonInteractability(true);
            online_ = true;
            // The last round's coins go as this one opens, unless its end still plays.
            if (!same && !ending_.running())
                coins.clear();
            jar = 0;
            winner = 0;
            after(2s, [this] {
                // Betting may close within these two seconds; without the check the crowd would
                // start after its StopBet.
                if (online_)
                    crowd.StartBet();
            });
        }
    } else if (online_) {
        CommonUtil::ShowToast("winning: " + round.winning + " , Game Id: " + round.id);
        // Further closing snapshots of the round find this false and pass, as does one that
        // arrives before the room has seen a round open.
        online_ = false;
        crowd.StopBet();
        ending_ = endgame(round, data.game_cards);
    }
}

void sevenupdownmanager::HandleBetClick(const QString& code) {
    if (chips.betamount == "0") {
        CommonUtil::ShowToast("Insufficient balance");
        return;
    }
    // gamestart_ stays true for the first second of endgame, so the status of the latest snapshot
    // is checked too. Calling first() is allowed because readSnapshot rejects an empty game_data.
    if (!gamestart_ || !SevenUDData || SevenUDData->game_data.first().status != "0")
        return;
    // Code, amount and round id are fixed at the tap, so choosing another chip while the reply is
    // pending changes nothing about this bet.
    start(PlaceBet(code, parseInt(chips.betamount).value_or(0), SevenUDData->game_data.first().id));
}

Task<> sevenupdownmanager::PlaceBet(QString code, int amount, QString roundId) {
    Log::info("RES_Check + API-Call + PlaceBet");
    const auto reply = co_await APIManager::Instance->Post<SevenUPPutBetResponse>(
        SevenupdownConfig::SevenupDownPlacebet,
        Configuration::player({{"game_id", roundId}, {"bet", code}, {"amount", QString::number(amount)}}));
    Log::info("PlaceBet" + roundId);
    // Only 406 shows the server's message; any other failure code ends quietly. In both cases no
    // coin flies and the stake and wallet stay as they were.
    if (reply.code == 406) {
        CommonUtil::ShowToast(reply.message);
        co_return;
    }
    if (reply.code != Success)
        co_return;
    HandleBetPlacement(code, amount, roundId);
    player.storeWallet(reply.wallet);
    chips.UpdateButtonInteractability(gamestart_);
}

// A bet that the server took: its coin flies and its stake counts.
void sevenupdownmanager::HandleBetPlacement(const QString& code, int amount, const QString& roundId) {
    const int area = areas.indexOf(code);
    audio().PlayCoinDrop();
    coins.throwCoin(amount, {Place::Own}, {Place::Area, area});
    // The coin flies for each accepted bet, but the stake counts only while its round is the
    // stored one: a late reply for round 5 adds nothing to round 6.
    if (Configuration::getsevenupdownid() == roundId) {
        areas.addOwn(area, amount);
        areas.raise(area, amount);
    }
}

// Takes the closing snapshot by value: the next round's snapshots arrive while the dice roll.
Task<> sevenupdownmanager::endgame(sevenupdownGameData round, QList<sevenupdownGameCard> cards) {
    chips.UpdateButtonInteractability(false);
    timertext = "0";
    timerShare = 0;
    audio().PlayStopBetSound();
    banner.show("STOP BET", 1.5s);
    // Read before the first wait, because the next round's snapshot can reset the areas while this
    // end still plays.
    stakes_ = areas.ownTotal();
    co_await delay(1s);
    gamestart_ = false;
    GameEnded = true;
    // A round without its dice still asks for its result.
    const int total = cards.isEmpty() ? 0 : parseInt(cards.first().card).value_or(0);
    co_await animatedice(round.id, total);
    co_await win(round.id, round.winning, total);
    co_await delay(2s);
    co_await player.refresh();
    areas.zero(true);
}

Task<> sevenupdownmanager::animatedice(QString roundId, int total) {
    audio().PlayDiceSound();
    // A total outside 2 to 12, such as the 0 of a missing card, leaves the total and both dice at
    // 0, while the jar still goes through its steps.
    winner = total >= 2 && total <= 12 ? total : 0;
    const auto [first, second] = facesOf(winner);
    die1 = winner ? first : 0;
    die2 = winner ? second : 0;
    jar = 1;
    co_await delay(0.5s);
    jar = 2;
    co_await delay(1.8s);
    jar = 3;
    co_await delay(1s);
    co_await delay(0.5s);
    // Not awaited: the reply sets CoinMoveToUser while win spends 1.6 seconds (0.1 + 0.5 + 1)
    // before it gathers the coins.
    earlier_ = GetearlierResult(roundId);
}

Task<> sevenupdownmanager::win(QString roundId, QString winning, int total) {
    const int stakes = stakes_;
    Log::info("RES_Check + Win");
    co_await delay(0.1s);
    result_ = GetResult(roundId);
    Log::info("Winner call in win" + QString::number(total));
    // The band that the dice won lights up.
    const int band = total ? areas.indexOf(bandOf(total)) : areas.indexOf(winning);
    // A total of 9 gives code "1", which is index 2, since the areas are listed as Down, Seven,
    // Up. With no total the round's own winning code decides, and a code without an area lights
    // nothing.
    areas.light(band >= 0 ? QSet<int>{band} : QSet<int>{});
    co_await delay(0.5s);
    areas.light({});
    co_await delay(1s);
    const int winningArea = areas.indexOf(winning);
    // The coins follow the round's winning code, then the dice's band, then area 0, so the index
    // is never negative. playerWon is a function rather than a value, so that a reply which comes
    // after this call can still count.
    settling_ = coins.MoveAllCoinsIntoTop({.winningArea = winningArea >= 0 ? winningArea : std::max(band, 0),
                                           .playerStaked = stakes > 0,
                                           .playerWon = [this] { return CoinMoveToUser; },
                                           .seats = seats.taken(),
                                           .gatherAt = {Place::Own}});
}

Task<> sevenupdownmanager::GetearlierResult(QString roundId) {
    const auto reply = co_await APIManager::Instance->Post<SevenUpDownBetResult>(
        SevenupdownConfig::SevenupDownResult, Configuration::player({{"game_id", roundId}}));
    if (reply.code == 102)
        CoinMoveToUser = true;
    else if (reply.code == 103)
        CoinMoveToUser = false;
}

Task<> sevenupdownmanager::GetResult(QString roundId) {
    Log::info("RES_Check + API-Call + Result");
    // Posts the same request as GetearlierResult, but that reply steers the coins and this one
    // gives the sound and the toast.
    const auto reply = co_await APIManager::Instance->Post<SevenUpDownBetResult>(
        SevenupdownConfig::SevenupDownResult, Configuration::player({{"game_id", roundId}}));
    const Verdict verdict = Verdict::of(reply, Verdict::Settled::AlwaysLost, "Congratulation!! You Won ");
    // Verdict::announce is not used here because a win has its own sound in this room.
    if (verdict.kind == Verdict::Won)
        audio().PlayHighlightWinSound();
    else if (verdict.kind == Verdict::Lost)
        audio().PlayLoseSound();
    if (!verdict.toast.isEmpty())
        CommonUtil::ShowToast(verdict.toast);
}

void sevenupdownmanager::ShowLast10Win(const QList<sevenupdownLastWinning>& past) {
    QStringList winning;
    for (const sevenupdownLastWinning& row : past)
        winning += row.winning;
    history.show(winning, bead);
}

void sevenupdownmanager::OnResume() {
    // The server pushes the room's events to the same connection, so a resume needs nothing more.
    Log::info("RES_Check + resume");
}

void sevenupdownmanager::Disconnect() {
    // The destructor closes the link again, which does nothing by then.
    connection_.close();
    SceneLoader::Instance->LoadDynamicScene("HomePage.trelo");
}
