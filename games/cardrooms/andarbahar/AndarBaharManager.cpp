/*
 * Runs a card room from two server events. The timer event opens the chips for betting, and the
 * status event brings a snapshot that updates the seats, the main card and whether bets are open.
 * A tap posts a bet, whose reply sets the wallet and the stakes. When a closed round's snapshot
 * meets a timer text of "1", the finish plays: cards are dealt, results fetched, the winning area
 * blinks and the coins move. These steps run as routines beside the events, so they work on copies
 * of the round's data.
 */
#include "games/cardrooms/andarbahar/AndarBaharManager.h"

#include "core/APIManager.h"
#include "core/AudioManager.h"
#include "core/CommonUtil.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "games/cardrooms/andarbahar/AndarBaharConfig.h"
#include "games/cardrooms/room/Verdict.h"
#include "games/common/Card.h"
#include "uikit/navigation/SceneLoader.h"

namespace {

AudioManager& audio() {
    return *AudioManager::Instance;
}

std::optional<HistoryRow> bead(const QString& winning) {
    if (winning == "0")
        return HistoryRow{"A", "blue"};
    if (winning == "1")
        return HistoryRow{"B", "red"};
    return std::nullopt;
}

} // namespace

// The connection's handlers capture this object, so it is closed before the table is cleared.
AndarBaharManager::~AndarBaharManager() {
    connection_.close();
    clearTable();
}

void AndarBaharManager::Start() {
    player.showStored();
    crowd.seatAt(coins, chips, areas, seats);
    connection_.open({.timer = [this](const QString& text) { Onander_bahar_timerResponse(text); },
                      .status = [this](const QString& text) { Onander_bahar_statusResponse(text); },
                      .OnDisconnected = [] { audio().StopEffect(); },
                      .OnResumed = [this] { RequestGameStateUpdate(); }});
    chips.UpdateButtonInteractability(false);
}

// The first tick of a round unlocks the chips. They lock again when the finish starts, which also
// resets gamestart_ for the next round.
void AndarBaharManager::Onander_bahar_timerResponse(const QString& seconds) {
    Log::info("RES_CHECK Timmer:" + seconds);
    if (!gamestart_) {
        gamestart_ = true;
        chips.UpdateButtonInteractability(true);
    }
    timertext = seconds;
    timerShare = timerShare_.of(seconds);
}

void AndarBaharManager::Onander_bahar_statusResponse(const QString& json) {
    Log::info("RES_CHECK Onander_bahar_statusResponse ");
    Log::info("RES_VALUE Status Game Json :" + json);
    auto snapshot = readSnapshot<RootObject>(json);
    if (!snapshot)
        return;
    // Kept for taps and statistics between events. The references below point into it, so it must
    // not be replaced before this method returns.
    ABdata = std::move(snapshot);
    const RootObject& data = *ABdata;
    const ABGameData& round = data.game_data.first();

    // Only the first snapshot fills the history from here; later the strip changes at the end of
    // finishRound, after the cards are dealt.
    if (!showresult_) {
        showresult_ = true;
        ShowLast10Win(data.last_winning);
    }
    seats.update(data.bot_user);

    const auto main = Card::parse(round.main_card);
    // The card is turned once per round: start_ stays set until the finish begins, so further
    // snapshots do not repeat it.
    if (!start_ && main) {
        start_ = true;
        maincard = main->code();
        maincardFaceUp = false;
        after(0.2s, [] { audio().PlayCardFlipSound(); });
        after(0.3s, [this] { maincardFaceUp = true; });
    }

    if (round.status == "0") {
        Log::info("status " + round.status);
        const bool same = areas.ResetAmounts(round.id);
        // Whatever the last round left on the table goes when a new one opens, unless its end still
        // plays: that clears its own.
        if ((!same || reconnected_) && !finishing_.running())
            clearTable();
        reconnected_ = false;
        if (!online_) {
            banner.show("PLACE BET", 2s);
            audio().PlayPlaceBetSound();
            online_ = true;
            seats.sitDown();
            // The round may close within these 0.2 seconds, so the flag is checked again before
            // the crowd starts to bet.
            after(0.2s, [this] {
                if (online_)
                    crowd.StartBet();
            });
        }
    } else {
        Log::info("status " + round.status);
        Log::info("STOP BET:");
        if (online_) {
            online_ = false;
            crowd.StopBet();
        }
    }
    if (main)
        maincard = main->code();

    QStringList cards;
    for (const GameCard& card : data.game_cards) {
        if (const auto known = Card::parse(card.card); known && !known->isJoker())
            cards += known->code();
        else
            Log::info("RES_CHECK Card not found: " + card.card);
    }
    if (cards.size() > longestDeal)
        cards = cards.mid(0, longestDeal);

    // Writing "0" into the timer text keeps the next snapshots from playing the same end again.
    // After a resume, invoke_ holds this back for 2 seconds.
    if (timertext == "1" && invoke_) {
        CommonUtil::ShowToast("winning: " + round.winning + " , Game Id: " + round.id);
        timertext = "0";
        timerShare = 0;
        crowd.StopBet();
        if (round.status == "1") {
            finishing_ = finishRound(round, cards, data.last_winning);
            gamestart_ = false;
            chips.UpdateButtonInteractability(false);
            start_ = false;
        }
    }
}

void AndarBaharManager::tapArea(int area) {
    if (chips.betamount == "0") {
        CommonUtil::ShowToast("Insufficient balance");
        return;
    }
    if (!ABdata || ABdata->game_data.first().status != "0")
        return;
    // An unreadable wallet counts as not covering the bet and an unreadable chip as 0, so both end
    // in the message below.
    const auto wallet = parseNumber(Configuration::GetWallet());
    const int amount = parseInt(chips.betamount).value_or(0);
    // Andar takes a chip of the whole wallet, Bahar only a smaller one.
    const bool covered = wallet && (area == 0 ? *wallet >= amount : *wallet > amount);
    if (!covered || amount <= 0) {
        CommonUtil::ShowToast("Insufficient Balance");
        return;
    }
    // The coin flies at once, without waiting for the server; the stake is added in PlaceBet when
    // the reply reports success.
    start(PlaceBet(area, amount, ABdata->game_data.first().id));
    audio().PlayCoinDrop();
    coins.throwCoin(amount, {Place::Own}, {Place::Area, area});
}

// The round id is taken by value, because a new snapshot may replace ABdata while the reply is
// awaited.
Task<> AndarBaharManager::PlaceBet(int area, int amount, QString roundId) {
    const QString code = areas.rows[area].code;
    Log::info("RES_Check + API-Call + PlaceBet" + roundId + ":Betamount:" + QString::number(amount));
    const auto reply = co_await APIManager::Instance->PostRaw<JsonResponse>(
        AndarBaharConfig::AndarBaharPutBet,
        Configuration::player({{"game_id", roundId}, {"bet", code}, {"amount", QString::number(amount)}}));
    if (reply.code == Success) {
        player.storeWallet(reply.wallet);
        // A reply that comes after its round has closed no longer adds to the stakes on the table.
        if (areas.indexOf(code) == area && Configuration::getabid() == roundId)
            areas.addOwn(area, amount);
        // If the round has ended in the meantime, gamestart_ is false and the chips stay locked.
        chips.UpdateButtonInteractability(gamestart_);
    } else if (reply.code == 402 || reply.code == 406) {
        CommonUtil::ShowToast(reply.message);
    } else {
        chips.UpdateButtonInteractability(gamestart_);
    }
}

// Takes the closing snapshot by value: the next round's snapshots arrive while the cards are dealt.
Task<> AndarBaharManager::finishRound(ABGameData round, QStringList cards, QList<LastWinning> past) {
    // Forgets the previous round's win; GetearlierResult sets it again if this round paid.
    CoinMoveToUser = false;
    chips.closeAll();
    audio().PlayStopBetSound();
    banner.show("STOP BET", 2s);
    co_await delay(2s);
    banner.hide();

    co_await MoveAllCards(cards);

    // Asked before the coins start, but the reply may still come later. That is why the coins get
    // playerWon as a function to call and not as a value.
    earlier_ = GetearlierResult(round.id);
    start(player.refresh());
    const int winning = round.winning == "1" ? 1 : 0;
    blinking_ = blink(winning);
    // Has to be read before areas.zero() below clears the stakes.
    const bool staked = areas.staked();
    settling_ = coins.MoveAllCoinsIntoTop({.winningArea = winning,
                                           .playerStaked = staked,
                                           .playerWon = [this] { return CoinMoveToUser; },
                                           .seats = seats.taken()},
                                          [this] { after(0s, [this] { clearCards(); }); });
    result_ = GetResult(round.id);
    areas.zero(true);
    co_await delay(2s);
    ShowLast10Win(past);
}

// Deals the cards one after the other, each in 0.2 seconds, in turn to Andar and Bahar.
Task<> AndarBaharManager::MoveAllCards(QStringList cards) {
    // Even positions go to side 0 and odd ones to side 1. The longest deal of 49 cards takes 9.8
    // seconds.
    for (int i = 0; i < cards.size(); ++i) {
        dealt.append({cards[i], i % 2});
        audio().PlayCardFlipSound();
        co_await delay(0.2s);
    }
}

// Lights the area on even steps and darkens it on odd ones, 6 * 0.5 = 3 seconds in all. That is a
// second longer than finishRound still waits, so the blinking has a routine of its own.
Task<> AndarBaharManager::blink(int area) {
    audio().PlayHighlightWinSound();
    for (int step = 0; step < 6; ++step) {
        blinking = step % 2 == 0 ? area : -1;
        areas.light(step % 2 == 0 ? QSet<int>{area} : QSet<int>{});
        co_await delay(0.5s);
    }
    blinking = -1;
    areas.light({});
}

// Decides whether the coins go to the player. Code 102 does so by itself, 103 only with an amount
// won; other codes leave the flag as finishRound set it.
Task<> AndarBaharManager::GetearlierResult(QString roundId) {
    const auto reply = co_await APIManager::Instance->Post<AndarBaharBetResult>(
        AndarBaharConfig::andarbaharResult, Configuration::player({{"game_id", roundId}}));
    if (reply.code == 102 || (reply.code == 103 && reply.win_amount > 0))
        CoinMoveToUser = true;
    else if (reply.code == 103)
        CoinMoveToUser = false;
}

// Asks the same address as GetearlierResult, but only announces the outcome and leaves the coins
// alone.
Task<> AndarBaharManager::GetResult(QString roundId) {
    Log::info("RES_Check + API-Call + Result");
    Log::info("user " + Configuration::GetId() + " game " + roundId);
    const auto reply = co_await APIManager::Instance->Post<AndarBaharBetResult>(
        AndarBaharConfig::andarbaharResult, Configuration::player({{"game_id", roundId}}));
    Log::info("Result Message" + reply.message);
    Verdict::of(reply, Verdict::Settled::LostUnlessPaid).announce();
}

void AndarBaharManager::clearCards() {
    if (dealt.size() > 0) {
        Log::info("Enter 2");
        dealt.reset();
    }
}

void AndarBaharManager::clearTable() {
    clearCards();
    coins.clear();
}

void AndarBaharManager::ShowLast10Win(const QList<LastWinning>& past) {
    QStringList winning;
    for (const LastWinning& row : past)
        winning += row.winning;
    history.show(winning, bead);
}

void AndarBaharManager::ShowHistoryPrediction() {
    int andar = 0, bahar = 0;
    if (ABdata) {
        // The comparisons add 1 or 0. With 12 wins for Andar the share becomes 12 / 20 * 100 = 60;
        // without a snapshot the counts stay 0.
        for (const LastWinning& row : ABdata->last_winning) {
            andar += row.winning == "0";
            bahar += row.winning == "1";
        }
    }
    andarint = andar;
    baharint = bahar;
    // The server keeps the last 20 rounds.
    andarShare = std::clamp(andar / 20.0 * 100, 0.0, 100.0);
    statsShown = true;
}

// Snapshots that arrive in the first 2 seconds must not play a round's end. The reconnected_ flag
// makes the next open snapshot clear the table even if the round is still the same, unless a
// finish is playing.
void AndarBaharManager::RequestGameStateUpdate() {
    Log::info("RES_Check + resume");
    invoke_ = false;
    connection_.reopen();
    reconnected_ = true;
    after(2s, [this] { invoke_ = true; });
}

void AndarBaharManager::Disconnect() {
    connection_.close();
    audio().StopEffect();
    SceneLoader::Instance->LoadDynamicScene("HomePage.trelo");
}
