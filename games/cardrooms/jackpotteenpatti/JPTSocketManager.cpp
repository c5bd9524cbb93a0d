/*
 * Runs a betting round from two socket events and leaves the outcome to the server. A timer event
 * opens betting by setting gamestart; snapshots then refresh the areas until one with status "1"
 * clears the flag and starts gameover, which turns the cards, flashes the winning area and asks
 * for the result. Until the next timer event, snapshots are stored in game_data but change nothing
 * else. Bets travel separately through PlaceBet and postBet, whose reply updates the wallet and
 * the player's own stake.
 */
#include "games/cardrooms/jackpotteenpatti/JPTSocketManager.h"

#include "core/APIManager.h"
#include "core/AudioManager.h"
#include "core/CommonUtil.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "games/cardrooms/room/Verdict.h"
#include "games/common/Card.h"
#include "uikit/navigation/SceneLoader.h"

namespace {

AudioManager& audio() {
    return *AudioManager::Instance;
}

} // namespace

std::optional<QString> JPTSocketManager::ShowText(int value) {
    static const QStringList names{"HIGH", "PAIR", "COLOR", "SEQ", "PURE SEQ", "SET"};
    // Codes count from 1 and the list from 0, so 6 gives names[5], "SET". A 0, which callers pass
    // for text that does not parse, gives nothing.
    if (value < 1 || value > names.size()) {
        Log::info("Default: Value is out of range");
        return std::nullopt;
    }
    return names[value - 1];
}

// The handlers given to open() capture this, so the connection closes before the members they use
// are destroyed.
JPTSocketManager::~JPTSocketManager() {
    connection_.close();
}

void JPTSocketManager::Start() {
    Log::info("RES_CHECK Socket URL JackPot Teen Patti: " + Configuration::deployment().BaseSocketUrl);
    player.showStored();
    connection_.open({.timer = [this](const QString& text) { On_jack_pot_timerResponse(text); },
                      .status = [this](const QString& text) { OnJackpot_TeenPatti_statusResponse(text); },
                      .OnConnected = [] { Log::info("jackpot_timer EMIT-jackpot_timer "); }});
    connect(&chips, &ChipRack::chosen, this, [](int) {
        Log::info("RES_Check + PArticle called");
        Log::info("RES_Check + Play");
    });
    chips.UpdateButtonInteractability(false);
    chips.choose(0);
}

// Runs on each timer event, but gamestart lets only the first one of a round open the chips and
// show the banner.
void JPTSocketManager::Stopshowwait() {
    if (gamestart)
        return;
    after(0.5s, [this] {
        audio().PlayPlaceBetSound();
        banner.show("PLACE BET", 2s);
    });
    gamestart = true;
    chips.UpdateButtonInteractability(true);
}

void JPTSocketManager::On_jack_pot_timerResponse(const QString& seconds) {
    Log::info("RES_CHECK Timmer:" + seconds);
    Stopshowwait();
    timertext = seconds;
    timerShare = timerShare_.of(seconds);
}

void JPTSocketManager::OnJackpot_TeenPatti_statusResponse(const QString& json) {
    Log::info("RES_CHECK OnJackpot_TeenPAtti_statusResponse ");
    Log::info("RES_VALUE Status Game Json :" + json);
    auto snapshot = readSnapshot<jktRoot>(json);
    if (!snapshot)
        return;
    // Stored before the gamestart check, so that PlaceBet and ShowLast10Win read the newest
    // snapshot even between rounds.
    game_data = std::move(snapshot);
    // Between a round's end and the next timer the room only reads its snapshots.
    if (!gamestart)
        return;
    const jktGameData& round = game_data->game_data.first();
    // Call this once per snapshot: it also stores the round's id, so a second call would report
    // the same round and the cards of the last one would not be cleared.
    const bool same = areas.ResetAmounts(round.id);
    if (reconnected) {
        areas.zero(true);
        GameEnded = false;
        reconnected = false;
    }
    if (same) {
        // The room's whole crowd: every total grows by 10 to 140 with each snapshot.
        for (int area = 0; area < areas.rows.size(); ++area)
            areas.raise(area, 10 * Random::Instance->range(1, 15));
    } else {
        cardsUp = false;
        cardsSpriteList = QStringList();
    }
    if (round.status == "1" && invoke) {
        CommonUtil::ShowToast("winning: " + round.winning + " , Game Id: " + round.id);
        putbetanim = -1;
        // Cleared before gameover starts, so that further closed snapshots of this round return
        // early and do not start the ending again.
        gamestart = false;
        GameEnded = true;
        ending_ = gameover(round, game_data->game_cards);
    }
}

// A tap here only moves the pulsing invitation to the area; the stake itself goes out through
// PlaceBet.
void JPTSocketManager::placebetanim(int bet) {
    if (chips.betamount == "0")
        CommonUtil::ShowToast("Insuffiecient Balance");
    else if (!gamestart)
        CommonUtil::ShowToast("Please wait for the round to start");
    else
        putbetanim = areas.indexOf(QString::number(bet));
}

void JPTSocketManager::PlaceBet(int bet) {
    // The server decides on the stake; without any round there is nothing to bet on.
    if (!game_data || areas.indexOf(QString::number(bet)) < 0)
        return;
    start(postBet(bet, parseInt(chips.betamount).value_or(0), game_data->game_data.first().id));
}

// Takes the round's id by value, because game_data may be replaced while the reply is pending.
Task<> JPTSocketManager::postBet(int bet, int amount, QString roundId) {
    Log::info("RES_Check + API-Call + PlaceBet");
    const auto reply = co_await APIManager::Instance->Post<JsonResponse>(
        JackpotTeenPattiConfig::JackpotTeenPattiPutBet,
        Configuration::player(
            {{"game_id", roundId}, {"bet", QString::number(bet)}, {"amount", QString::number(amount)}}));
    if (reply.code == 406) {
        CommonUtil::ShowToast(reply.message);
        co_return;
    }
    if (reply.code == Success) {
        player.storeWallet(reply.wallet);
        // ResetAmounts keeps the stored id current. If a bet on round 41 is answered once round 42
        // is open, the wallet is still updated but the stake is not added to the new round's
        // areas.
        if (Configuration::getjptid() == roundId)
            areas.addOwn(areas.indexOf(QString::number(bet)), amount);
    }
    audio().PlayCoinDrop();
    // Applies the chip rule to the wallet just stored; passing gamestart keeps the chips closed
    // when the reply lands after betting has stopped.
    chips.UpdateButtonInteractability(gamestart);
}

// Takes the closing snapshot by value: the next round may open while the cards are still face up.
Task<> JPTSocketManager::gameover(jktGameData round, QList<jktGameCard> cards) {
    chips.UpdateButtonInteractability(false);
    audio().PlayStopBetSound();
    timertext = "0";
    timerShare = 0;
    banner.show("STOP BET", 2s);
    co_await delay(2s);
    banner.hide();

    QStringList faces;
    // Fills three places whatever the snapshot holds: with two cards sent, the third entry is an
    // empty string.
    for (int place = 0; place < cardPlaces; ++place) {
        const QString code = place < cards.size() ? cards[place].card.toLower() : QString();
        Log::info("My Card " + code);
        const auto card = Card::parse(code);
        // A card that is missing or unknown stays face down.
        faces += card && !card->isJoker() ? card->code() : QString();
    }
    cardsSpriteList = faces;
    audio().PlayCardFlipSound();
    cardsUp = true;
    const int winning = parseInt(round.winning).value_or(0);
    // A winning code that does not parse becomes 0, which matches no area, so indexOf gives -1 and
    // nothing lights up. The ending keeps its full length: 2 s of banner, 6.5 s of highlight and 2
    // s of open cards.
    co_await highlightwin(areas.indexOf(QString::number(winning)));
    // Held in its own routine and not awaited, so a slow reply does not delay turning the cards
    // back.
    result_ = GetResult(round.id);
    areas.zero(true);
    co_await delay(2s);
    audio().PlayCardFlipSound();
    cardsUp = false;
    cardsSpriteList = QStringList();
    ShowLast10Win();
}

Task<> JPTSocketManager::highlightwin(int area) {
    co_await delay(2.5s);
    start(player.refresh());
    audio().PlayHighlightWinSound();
    // Even steps light the area and odd ones darken it, which makes four flashes in 4 s after the
    // 2.5 s pause.
    for (int step = 0; step < 8; ++step) {
        areas.light(step % 2 == 0 && area >= 0 ? QSet<int>{area} : QSet<int>{});
        co_await delay(0.5s);
    }
    areas.light({});
}

Task<> JPTSocketManager::GetResult(QString roundId) {
    Log::info("RES_Check + API-Call + Result");
    Log::info("user " + Configuration::GetId() + " game " + roundId);
    const auto reply = co_await APIManager::Instance->Post<JTPBetResult>(
        JackpotTeenPattiConfig::JackpotTeenPattiResult, Configuration::player({{"game_id", roundId}}));
    Log::info("Result Message" + reply.message);
    Verdict::of(reply, Verdict::Settled::LostUnlessPaid).announce();
    ShowLast10Win();
}

// Reads the latest snapshot, not the one that closed the round, so the second call, after the
// result, can show newer rows. Codes outside 1 to 6 yield no row.
void JPTSocketManager::ShowLast10Win() {
    QStringList winning;
    if (game_data) {
        for (const jktLastWinning& row : game_data->last_winning)
            winning += row.winning;
    }
    history.show(winning, [](const QString& code) -> std::optional<HistoryRow> {
        const auto name = ShowText(parseInt(code).value_or(0));
        return name ? std::optional(HistoryRow{*name, "blue"}) : std::nullopt;
    });
}

void JPTSocketManager::CALL_Leave_table() {
    // Closed first, so that no late event starts a new ending while the routines are being
    // stopped.
    connection_.close();
    stopRoutines();
    ending_.stop();
    SceneLoader::Instance->LoadDynamicScene("HomePage.trelo");
}
