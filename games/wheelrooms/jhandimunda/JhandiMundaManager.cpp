/*
 * Plays rounds of a six-symbol dice game from timer ticks and JSON snapshots: the first tick opens
 * betting, and a closing snapshot that arrives while the clock shows "1" starts the ending. The
 * ending is one chain in gameover, which waits for the roll and then the blinking before it asks
 * for the result. It works on copies of the round and its cards, because each readable snapshot
 * replaces JMData. A stake is counted only when the server has taken the bet. The flags online_,
 * gamestart_ and invoke_ link one message to the next.
 */
#include "games/wheelrooms/jhandimunda/JhandiMundaManager.h"

#include "core/APIManager.h"
#include "core/AudioManager.h"
#include "core/CommonUtil.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "games/cardrooms/room/Verdict.h"
#include "games/wheelrooms/jhandimunda/JhandiMundaRules.h"
#include "uikit/navigation/SceneLoader.h"

namespace {

AudioManager& audio() {
    return *AudioManager::Instance;
}

// Symbol codes count from 1 and the lists from 0: "3" reads entry 2 and gives Diamond in red. A
// text that is not a number becomes 0 and, like "7", gives no bead. Both lists need the same
// length, since only names is measured.
std::optional<HistoryRow> bead(const QString& winning) {
    static const QStringList names = {"Heart", "Spade", "Diamond", "Club", "Face", "Flag"};
    static const QStringList kinds = {"red", "blue", "red", "blue", "green", "green"};
    const int code = parseInt(winning).value_or(0);
    if (code < 1 || code > names.size())
        return std::nullopt;
    return HistoryRow{names[code - 1], kinds[code - 1], "JhandiMunda/bead-" + winning};
}

} // namespace

// The connection goes first because its handlers hold this and reach into the coins and the other
// parts.
JhandiMundaManager::~JhandiMundaManager() {
    connection_.close();
    coins.clear();
}

void JhandiMundaManager::Start() {
    player.showStored();
    // The rows must exist before a round ends: homeDice and cardanim edit the rows that are there
    // and never add one.
    dice.reset(QList<DieRow>(JhandiMundaRules::dice));
    crowd.seatAt(coins, chips, areas, seats);
    Log::info("RES_CHECK Socket URL jhandi munda + " + Configuration::deployment().BaseSocketUrl);
    connection_.open({.timer = [this](const QString& text) { OnJhandi_Munda_timerResponse(text); },
                      .status = [this](const QString& text) { OnJhandi_Munda_statusResponse(text); },
                      .OnConnected = [this] { invoke_ = true; },
                      .OnDisconnected = [] { audio().StopEffect(); },
                      .OnResumed = [this] { RequestGameStateUpdate(); }});
    chips.UpdateButtonInteractability(false);
    FindLastInteractableButton();
}

// The chips that the wallet covers answer a tap whatever the round; a tap outside a round bets nothing.
void JhandiMundaManager::FindLastInteractableButton() {
    chips.UpdateButtonInteractability(true);
}

void JhandiMundaManager::OnJhandi_Munda_timerResponse(const QString& seconds) {
    Log::info("RES_CHECK Timmer:" + seconds);
    // gamestart_ is set at once and not after the 0.5 s wait, so a second tick within that time
    // does not queue another banner.
    if (!gamestart_) {
        after(0.5s, [this] {
            audio().PlayPlaceBetSound();
            banner.show("PLACE BET", 2s);
        });
        gamestart_ = true;
        betting = true;
        chips.UpdateButtonInteractability(true);
    }
    timertext = seconds;
    timerShare = timerShare_.of(seconds);
}

void JhandiMundaManager::OnJhandi_Munda_statusResponse(const QString& json) {
    Log::info("RES_CHECK On_Jandi_Munda_statusResponse ");
    Log::info("RES_VALUE Status Game Json :" + json);
    auto snapshot = readSnapshot<JMRootObject>(json);
    if (!snapshot)
        return;
    JMData = std::move(snapshot);
    const JMRootObject& data = *JMData;
    const JMGameData& round = data.game_data.first();
    // The history and the seats follow each readable snapshot, whether the round is open or
    // closed; what comes after depends on the status.
    ShowLast10Win(data.last_winning);
    seats.update(data.bot_user);

    if (round.status == "0") {
        Log::info("status " + round.status);
        if (!online_) {
            Log::info("Online false");
            online_ = true;
            Log::info("user true");
            seats.sitDown();
            crowd.StartBet();
        }
        // A false answer means that the id belongs to a new round, and then the coins and dice of
        // the last one go as well as its stakes.
        const bool same = areas.ResetAmounts(round.id);
        if (!same)
            Log::info("is my data getting reset");
        // What the last round left goes when a new one opens, unless its end still plays.
        if ((!same || reconnected_) && !ending_.running())
            clearTable();
        reconnected_ = false;
        return;
    }
    CommonUtil::ShowToast("winning: " + round.winning + " , Game Id: " + round.id);
    Log::info("status " + round.status);
    Log::info("STOP BET:");
    if (online_) {
        online_ = false;
        crowd.StopBet();
    }
    // The ending plays only if the clock was seen to reach "1". Setting timertext to "0" below
    // makes a repeated closing snapshot fail this test, so the ending starts once, and a player
    // who joins after the close without a tick is turned away too. invoke_ holds the ending back
    // just after a resume.
    if (timertext != "1" || !invoke_)
        return;
    Log::info("stop bet " + round.status);
    timertext = "0";
    timerShare = 0;
    crowd.StopBet();
    // A status that is neither "0" nor "1" zeroes the clock but starts no ending.
    if (round.status != "1")
        return;
    Log::info("game completed");
    QStringList cards;
    for (const JMGameCard& card : data.game_cards)
        cards += card.card;
    // A round whose dice are missing or too many still ends, and still asks for its result.
    ending_ = gameover(round, cards);
    // With this false, the next tick counts as the first of a new round and opens betting again.
    gamestart_ = false;
    betting = false;
    chips.closeAll();
}

void JhandiMundaManager::ClickedArea(int area) {
    // The order matters: entry i is the symbol with code i + 1, so area 2 calls ClickedDiamond,
    // code 3. An index outside 0 to 5 does nothing.
    static const std::array<void (JhandiMundaManager::*)(), 6> taps = {
        &JhandiMundaManager::ClickedHeart,   &JhandiMundaManager::ClickedSpade,
        &JhandiMundaManager::ClickedDiamond, &JhandiMundaManager::ClickedClub,
        &JhandiMundaManager::ClickedFace,    &JhandiMundaManager::ClickedFlag};
    if (area >= 0 && area < static_cast<int>(taps.size()))
        (this->*taps[area])();
}

void JhandiMundaManager::tapArea(int area) {
    if (chips.betamount == "0") {
        CommonUtil::ShowToast("Insufficient balance");
        return;
    }
    // The latest snapshot decides whether a tap counts, since the chips themselves stay active
    // between rounds.
    if (!JMData || JMData->game_data.first().status != "0")
        return;
    // With a wallet of 100, a chip of 50 passes and one of 100 does not. A wallet or chip text
    // that is not a number fails the same test.
    const auto wallet = parseNumber(Configuration::GetWallet());
    const int amount = parseInt(chips.betamount).value_or(0);
    // Every area asks for more than the chip: a chip of the whole wallet is refused.
    if (!wallet || *wallet <= amount || amount <= 0) {
        CommonUtil::ShowToast("Insufficient Balance");
        return;
    }
    // The coin flies without waiting for the reply, while the stake figures change only in
    // PlaceBet, once the server has taken the bet.
    start(PlaceBet(area, amount, JMData->game_data.first().id));
    audio().PlayCoinDrop();
    coins.throwCoin(amount, {Place::Own}, {Place::Area, area});
}

// roundId is the round at the moment of the tap, so the reply can be checked against the round
// that is current when it arrives.
Task<> JhandiMundaManager::PlaceBet(int area, int amount, QString roundId) {
    Log::info("RES_Check + API-Call + PlaceBet");
    const auto reply = co_await APIManager::Instance->Post<JsonResponse>(
        JhandiMundaConfig::JhundiMunda_Prediction_PutBet,
        Configuration::player(
            {{"game_id", roundId}, {"bet", areas.rows[area].code}, {"amount", QString::number(amount)}}));
    if (reply.code == 406) {
        CommonUtil::ShowToast(reply.message);
        co_return;
    }
    if (reply.code == Success) {
        // The new balance is stored even if the round has moved on, because the bet was taken;
        // only the figures on the table depend on the round.
        player.storeWallet(reply.wallet);
        // A reply that comes after its round has closed no longer adds to the stakes on the table.
        if (Configuration::getjmid() == roundId) {
            areas.addOwn(area, amount);
            areas.raise(area, amount);
        }
    }
    chips.UpdateButtonInteractability(gamestart_);
    FindLastInteractableButton();
}

// Takes the closing snapshot by value: the next round can open while the dice still show.
Task<> JhandiMundaManager::gameover(JMGameData round, QStringList cards) {
    chips.closeAll();
    audio().PlayStopBetSound();
    banner.show("STOP BET", 2s);
    co_await delay(2s);
    banner.hide();
    // Each wait holds back the next step. Counted from the start, the banner goes at 2 s, the dice
    // land at 3 s and show until 5 s, the blinking ends at 8.5 s, when the result is asked for,
    // and the history is redrawn at 10.5 s.
    co_await cardanim(cards);

    // Symbols count from 1 and areas from 0, so a die that shows symbol 3 lights area 2.
    QList<int> winners;
    for (const auto& landing : JhandiMundaRules::land(cards))
        winners += landing.symbol - 1;
    co_await highlightwin(winners);
    // The request runs on its own, so a slow reply does not delay zeroing the stakes or redrawing
    // the history.
    result_ = GetResult(round.id);
    areas.zero(true);
    co_await delay(2s);
    if (JMData)
        ShowLast10Win(JMData->last_winning);
}

Task<> JhandiMundaManager::cardanim(QStringList cards) {
    homeDice();
    rolling = true;
    audio().PlayDiceSound();
    co_await delay(1s);
    rolling = false;
    const auto landings = JhandiMundaRules::land(cards);
    // This loop only logs. A bad card does not stop the roll; what land returns decides which dice
    // are shown.
    for (const QString& card : cards) {
        const int side = parseInt(card).value_or(0);
        if (side < 1 || side > JhandiMundaRules::dice)
            Log::error("Invalid dice side! Please enter a number between 1 and 6.");
    }
    if (landings.size() != static_cast<int>(cards.size()))
        Log::warning("Rolled " + QString::number(landings.size()) + " dice of " +
                     QString::number(cards.size()) + " result cards: " + cards.join(','));
    // The loop follows the dice on the table, so surplus landings are not shown and a die without
    // a landing gets the blank row. A landing of symbol 4 fills its row with 4 and with 3, the
    // same symbol counted from 0.
    for (int die = 0; die < dice.size(); ++die) {
        dice.edit(die, [&](DieRow& row) {
            if (die < landings.size())
                row = {landings[die].symbol, landings[die].symbol - 1, landings[die].place, true};
            else
                row = {0, -1, 0, false};
        });
    }
    co_await delay(1s);
    co_await delay(1s);
}

Task<> JhandiMundaManager::highlightwin(QList<int> winners) {
    // The refresh is started and not awaited, so the blinking keeps its pace however long the
    // reply takes.
    start(player.refresh());
    audio().PlayHighlightWinSound();
    // Equal dice fall together in the set: winners 2, 2 and 4 light areas 2 and 4. The areas are
    // lit on even steps and dark on odd ones, so they end dark after seven pauses, 3.5 s. An empty
    // list lights nothing but takes just as long.
    const QSet<int> lit(winners.begin(), winners.end());
    for (int step = 0; step < 8; ++step) {
        areas.light(step % 2 == 0 ? lit : QSet<int>{});
        if (step < 7)
            co_await delay(0.5s);
    }
}

Task<> JhandiMundaManager::GetResult(QString roundId) {
    Log::info("RES_Check + API-Call + Result");
    Log::info("RES_Check + userid + " + Configuration::GetId() + " " + roundId);
    const auto reply = co_await APIManager::Instance->Post<JMBetResult>(
        JhandiMundaConfig::JhandimundaResult, Configuration::player({{"game_id", roundId}}));
    Log::info("Result Message" + reply.message);
    // The dice stay up until the reply is in and are put away only now.
    homeDice();
    const Verdict verdict = Verdict::of(reply, Verdict::Settled::LostUnlessPaid);
    verdict.announce();
    // The verdict is known before the coins move, so playerWon can return a captured copy; the
    // same value is passed as playerStaked.
    const bool won = verdict.kind == Verdict::Won;
    Log::info("Finded Colider NAME::model");
    // Every coin gathers at the tray and goes from there to the winners; none goes to an area.
    settling_ = coins.MoveAllCoinsIntoTop({.winningArea = -1,
                                           .playerStaked = won,
                                           .playerWon = [won] { return won; },
                                           .seats = seats.taken(),
                                           .thin = false,
                                           .sounds = false});
}

void JhandiMundaManager::homeDice() {
    for (int die = 0; die < dice.size(); ++die)
        dice.edit(die, [](DieRow& row) { row = {}; });
}

// The stakes are not touched here: the open snapshot has already dealt with them through
// ResetAmounts when it calls this.
void JhandiMundaManager::clearTable() {
    coins.clear();
    homeDice();
}

void JhandiMundaManager::ShowLast10Win(const QList<JMLastWinning>& past) {
    QStringList winning;
    for (const JMLastWinning& row : past)
        winning += row.winning;
    history.show(winning, bead);
}

void JhandiMundaManager::RequestGameStateUpdate() {
    Log::info("RES_Check + resume");
    // This must come before reopen, because OnConnected sets invoke_ to true and the reverse order
    // could undo that. Until it is true again, by the connection or by the 2 s timer below, a
    // closing snapshot plays no ending.
    invoke_ = false;
    Log::info("URL+ " + Configuration::deployment().BaseSocketUrl);
    connection_.reopen();
    // The next open snapshot then clears the table even when its round is the same, unless an
    // ending is still playing.
    reconnected_ = true;
    after(2s, [this] { invoke_ = true; });
}

void JhandiMundaManager::Disconnect() {
    // Closing before the effect is stopped keeps a late message from starting another sound in
    // between.
    connection_.close();
    audio().StopEffect();
    SceneLoader::Instance->LoadDynamicScene("HomePage.trelo");
}
