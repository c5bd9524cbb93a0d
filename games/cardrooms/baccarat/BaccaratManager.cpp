/*
 * Plays a baccarat room from two feeds, the countdown ticks and the status snapshots. A tick opens
 * the chips, and an open snapshot readies areas, seats and crowd. The snapshot that arrives while
 * the countdown shows "1" closes the round and starts stopSequence, which turns the cards, lights
 * the winners, asks for the result and lets the coins move. Flags such as gamestart_, online_ and
 * invoke_ make each step happen once although ticks and snapshots repeat.
 */
#include "games/cardrooms/baccarat/BaccaratManager.h"

#include "core/APIManager.h"
#include "core/AudioManager.h"
#include "core/CommonUtil.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "games/cardrooms/baccarat/BaccaratRules.h"
#include "games/cardrooms/room/Verdict.h"
#include "games/common/Card.h"
#include "uikit/navigation/SceneLoader.h"

namespace {

AudioManager& audio() {
    return *AudioManager::Instance;
}

// Only the three main results have a bead; a pair code such as "3", or other text, gives no row.
std::optional<HistoryRow> bead(const QString& winning) {
    if (winning == "0")
        return HistoryRow{"P", "blue"};
    if (winning == "1")
        return HistoryRow{"B", "red"};
    if (winning == "2")
        return HistoryRow{"T", "green"};
    return std::nullopt;
}

} // namespace

// The connection's handlers capture this, so it closes first.
BaccaratManager::~BaccaratManager() {
    connection_.close();
    coins.clear();
}

void BaccaratManager::Start() {
    player.showStored();
    crowd.setTable({.coins = &coins,
                    .chips = chips.chipValues(),
                    .areas = areas.rows.size(),
                    .seats = [this] { return seats.taken(); },
                    .raise = [this](int area, int value) { areas.raise(area, value); },
                    .landed = [] { audio().PlayCoinDrop(); }});
    connection_.open({.timer = [this](const QString& text) { OnTimerResponse(text); },
                      .status = [this](const QString& text) { OnStatusResponse(text); },
                      .OnDisconnected = [] { audio().StopEffect(); },
                      .OnResumed = [this] { RequestGameStateUpdate(); }});
    // The chips stay locked until a tick arrives and OnTimerResponse opens them.
    chips.UpdateButtonInteractability(false);
}

void BaccaratManager::OnTimerResponse(const QString& seconds) {
    // Only the first tick after a round's end gets in here, because gamestart_ stays true until
    // OnStatusResponse starts the next end.
    if (!gamestart_) {
        chips.openAll(true);
        gamestart_ = true;
        after(0.5s, [this] {
            audio().PlayPlaceBetSound();
            banner.show("PLACE BET", 2s);
        });
    }
    timertext = seconds;
    timerShare = timerShare_.of(seconds);
}

void BaccaratManager::OnStatusResponse(const QString& json) {
    auto snapshot = readSnapshot<BacRoot>(json);
    if (!snapshot)
        return;
    // Stored before use, so data and round refer to the kept snapshot; the next one invalidates
    // them, which is why the coroutines get copies.
    baccarat_data = std::move(snapshot);
    const BacRoot& data = *baccarat_data;
    const BacGameData& round = data.game_data.first();
    // The first snapshot fills the history at once. Later updates wait for stopSequence, so the
    // strip does not give the result away before the cards turn.
    if (!show_history_) {
        show_history_ = true;
        ShowLast10Win(data.last_winning);
    }
    seats.update(data.bot_user);

    if (round.status == "0") {
        const bool same = areas.ResetAmounts(round.id);
        // While the last round's end still plays, its coins and cards are in use, so a new round's
        // snapshot leaves them alone.
        if (!same && !ending_.running()) {
            coins.clear();
            cardsUp = false;
        }
        reconnected_ = false;
        // Seats and crowd start once per open round, not on each snapshot.
        if (!online_) {
            online_ = true;
            seats.sitDown();
            crowd.StartBet();
        }
    } else {
        Log::info("STOP BET:");
        if (online_) {
            online_ = false;
            crowd.StopBet();
        }
    }

    // The end hangs on the last tick shown. Setting timertext to "0" below keeps the next snapshot
    // from starting it again, and invoke_ blocks it for two seconds after a resume.
    if (timertext == "1" && invoke_) {
        QStringList cards;
        for (const BacGameCard& card : data.game_cards) {
            if (const auto known = Card::parse(card.card); known && !known->isJoker())
                cards += known->code();
            else
                Log::info("RES_CHECK Card not found: " + card.card);
        }
        timertext = "0";
        timerShare = 0;
        crowd.StopBet();
        if (round.status == "1") {
            ending_ = stopSequence(round, cards, data.last_winning);
            // Lets the next tick open the chips for the following round.
            gamestart_ = false;
            chips.UpdateButtonInteractability(false);
        }
    }
}

void BaccaratManager::tapArea(const QString& code) {
    Log::info("RES Check " + (baccarat_data ? baccarat_data->game_data.first().status : QString()));
    if (chips.betamount == "0") {
        CommonUtil::ShowToast("Insufficient balance");
        return;
    }
    if (!baccarat_data || baccarat_data->game_data.first().status != "0" || !gamestart_)
        return;
    const auto wallet = parseNumber(Configuration::GetWallet());
    const int amount = parseInt(chips.betamount).value_or(0);
    // The balance has to exceed the bet: with 100 in the wallet, a chip of 100 is refused and one
    // of 50 is accepted.
    if (!wallet || *wallet <= amount || amount <= 0) {
        CommonUtil::ShowToast("Insufficient Balance");
        return;
    }
    start(PlaceBet(code, amount, baccarat_data->game_data.first().id));
}

// Waits for the server before anything moves: only Success stores the new balance, counts the
// stake and throws the coin. A 406 shows its message, and other codes end quietly.
Task<> BaccaratManager::PlaceBet(QString code, int amount, QString roundId) {
    Log::info("RES_Check + API-Call + PlaceBet");
    Log::info("BetAmount::" + code);
    const auto reply = co_await APIManager::Instance->Post<JsonResponse>(
        BacarratConfig::BaccaratPutBet,
        Configuration::player({{"game_id", roundId}, {"bet", code}, {"amount", QString::number(amount)}}));
    if (reply.code == 406) {
        Log::info("Putbet:" + reply.message);
        CommonUtil::ShowToast(reply.message);
        co_return;
    }
    if (reply.code != Success)
        co_return;
    player.storeWallet(reply.wallet);
    const int area = areas.indexOf(code);
    // The reply can arrive after the round has changed, and a late stake must not count in the new
    // round's totals.
    if (Configuration::getbacid() == roundId) {
        areas.addOwn(area, amount);
        areas.raise(area, amount);
        if (code == "3")
            Log::info("my bet " + QString::number(areas.rows[area].own));
    }
    Log::info("Check Coins " + QString::number(amount));
    Log::info("userprofile ");
    audio().PlayCoinDrop();
    coins.throwCoin(amount, {Place::Own}, {Place::Area, area});
    Log::info("PutbetSuccess:");
}

// Takes the closing snapshot by value: the next round may open while this one's end plays.
Task<> BaccaratManager::stopSequence(BacGameData round, QStringList cards, QList<BacLastWinning> past) {
    chips.UpdateButtonInteractability(false);
    audio().PlayStopBetSound();
    banner.show("STOP BET", 2s);
    // Read before the waits, because the totals are zeroed further down and the result still needs
    // to know whether the player had a stake.
    const bool staked = areas.staked();
    co_await delay(2s);

    QStringList onPlayer, onBanker;
    // hands[i] names the owner of cards[i]. With six cards and no natural, a Player on 5 or less
    // gets cards 0, 2 and 4, and Banker gets 1, 3 and 5. A fourth card for one hand has no place
    // and is only logged.
    const QList<BaccaratRules::Hand> hands = BaccaratRules::hands(cards);
    for (int i = 0; i < hands.size(); ++i) {
        QStringList& hand = hands[i] == BaccaratRules::Player ? onPlayer : onBanker;
        if (hand.size() < placesPerHand)
            hand += cards[i];
        else
            Log::info("RES_CHECK No place for card: " + cards[i]);
    }
    playerCards = onPlayer;
    bankerCards = onBanker;
    audio().PlayCardFlipSound();
    cardsUp = true;

    co_await delay(2.5s);
    start(player.refresh());
    // This is a row index, not a bet code: the rows stand in the order 3, 0, 2, 1, 4, so the code
    // "1" gives index 3. The lower bound keeps a miss, -1, from reaching areas.rows in CoinAnim.
    const int winning = std::max(0, areas.indexOf(round.winning));
    QSet<int> lit{winning};
    // Pairs are settled beside the main result, so up to three areas can light together.
    if (round.player_pair == "1")
        lit += areas.indexOf("3");
    if (round.banker_pair == "1")
        lit += areas.indexOf("4");
    blinking_ = HighlightWinning(lit);
    cardsUp = false;
    // Runs beside this sequence, so the areas are zeroed and the history follows two seconds later
    // without waiting for the reply.
    result_ = GetResult(round.id, winning, staked);
    areas.zero(true);
    co_await delay(2s);
    ShowLast10Win(past);
}

// Seven steps of 0.5 s make 3.5 s. The last step, 6, is a lit one, so the areas have to be cleared
// after the loop.
Task<> BaccaratManager::HighlightWinning(QSet<int> lit) {
    audio().PlayHighlightWinSound();
    for (int step = 0; step < 7; ++step) {
        areas.light(step % 2 == 0 ? lit : QSet<int>{});
        co_await delay(0.5s);
    }
    areas.light({});
}

// The coins move only after the reply, since their last target depends on whether the player won.
Task<> BaccaratManager::GetResult(QString roundId, int winningArea, bool staked) {
    Log::info("RES_Check + API-Call + Result");
    Log::info("user " + Configuration::GetId() + " game " + roundId);
    const auto reply = co_await APIManager::Instance->Post<BaccaretBetResult>(
        BacarratConfig::BaccaratResult, Configuration::player({{"game_id", roundId}}));
    Log::info("Result Message" + reply.message);
    const Verdict verdict = Verdict::of(reply, Verdict::Settled::LostUnlessPaid);
    verdict.announce();
    CoinAnim(winningArea, staked, verdict.kind == Verdict::Won);
}

// The coins go first to the winning area, then to the player when the player won, or to the seats.
void BaccaratManager::CoinAnim(int winningArea, bool staked, bool won) {
    // winningArea indexes rows directly, so it has to be a valid row index.
    Log::info("Finded Colider NAME::" + areas.rows[winningArea].title);
    settling_ = coins.MoveAllCoinsIntoTop({.winningArea = winningArea,
                                           .playerStaked = staked,
                                           .playerWon = [won] { return won; },
                                           .seats = seats.taken(),
                                           .thin = false,
                                           .gatherAt = {Place::Area, winningArea},
                                           .sounds = false,
                                           .gather = 0.7s,
                                           .drop = 0.7s});
}

void BaccaratManager::ShowLast10Win(const QList<BacLastWinning>& past) {
    QStringList winning;
    for (const BacLastWinning& row : past)
        winning += row.winning;
    history.show(winning, bead);
}

void BaccaratManager::RequestGameStateUpdate() {
    Log::info("RES_Check + resume");
    // Blocked before the connection reopens, so a snapshot that comes in straight away cannot end
    // a round on a "1" left in timertext from before the pause.
    invoke_ = false;
    connection_.reopen();
    reconnected_ = true;
    after(2s, [this] { invoke_ = true; });
}

// Closes the feed before the scene changes, so no further tick or snapshot drives a room being
// left.
void BaccaratManager::Disconnect() {
    connection_.close();
    audio().StopEffect();
    SceneLoader::Instance->LoadDynamicScene("HomePage.trelo");
}
