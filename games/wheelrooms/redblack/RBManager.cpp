/*
 * Runs the Red & Black table from two streams of server events. Timer ticks open the chips and
 * feed the countdown, while each readable status snapshot replaces RBdata and tells whether bets
 * are open. A bet goes out through tapArea and PlaceBet. A closing snapshot starts gameover, which
 * turns the cards up, flashes the winning areas in highlightwin and asks for the result in
 * GetResult, where the coins gather. That ending lasts several seconds and can overlap the next
 * round, so it works on its own copy of the round.
 */
#include "games/wheelrooms/redblack/RBManager.h"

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

std::optional<HistoryRow> bead(const QString& winning) {
    if (winning == "1")
        return HistoryRow{"Red", "red", "RedBlack/bead-1"};
    if (winning == "2")
        return HistoryRow{"Black", "blue", "RedBlack/bead-2"};
    return std::nullopt;
}

} // namespace

int RBManager::colourArea(const QString& winning) {
    return winning == "1" ? 0 : winning == "2" ? 1 : -1;
}

int RBManager::bonusArea(const QString& winningRule) {
    // "2" pair to "6" set are the areas from Pair to Set, each the one that bears the kind's name.
    const int rule = parseInt(winningRule).value_or(0);
    // Rule "2" gives area 2, whose bet code is "3", since areas count from 0 and codes from 1.
    // Text that is no number became 0 above and so gives -1.
    return rule >= 2 && rule <= 6 ? rule : -1;
}

RBManager::~RBManager() {
    // The callbacks given to the connection hold this, so it closes before the members they use
    // are destroyed. After Disconnect this is a second close.
    connection_.close();
    coins.clear();
}

void RBManager::Start() {
    player.showStored();
    // Six empty entries, so that the table has all its places before the first cards come.
    faces = QStringList(cardsOnTable);
    crowd.seatAt(coins, chips, areas, seats);
    Log::info("RES_CHECK Socket URL Red Black " + Configuration::deployment().BaseSocketUrl);
    connection_.open({.timer = [this](const QString& text) { OnRed_Black_timerResponse(text); },
                      .status = [this](const QString& text) { OnRed_Black_statusResponse(text); },
                      .OnResumed = [this] { RequestGameStateUpdate(); }});
    chips.UpdateButtonInteractability(false);
}

void RBManager::OnRed_Black_timerResponse(const QString& seconds) {
    Log::info("RES_CHECK Timmer:" + seconds);
    // Only the first tick after Start or after a round's end opens the chips; later ticks just
    // move the countdown.
    if (!gamestart_) {
        gamestart_ = true;
        chips.UpdateButtonInteractability(true);
    }
    timertext = seconds;
    timerShare = timerShare_.of(seconds);
}

void RBManager::OnRed_Black_statusResponse(const QString& json) {
    Log::info("RES_CHECK OnRed_Black_statusResponse ");
    Log::info("RES_VALUE Status Game Json :" + json);
    auto snapshot = readSnapshot<RBRootObject>(json);
    // An unreadable snapshot leaves the earlier one in RBdata. Whatever is stored must hold at
    // least one round, because first() is called on it here and in tapArea without a check.
    if (!snapshot)
        return;
    RBdata = std::move(snapshot);
    const RBRootObject& data = *RBdata;
    const RBGameData& round = data.game_data.first();
    ShowLast10Win(data.last_winning);
    seats.update(data.bot_user);

    if (round.status == "0") {
        Log::info("status " + round.status);
        // Open snapshots can repeat within a round; online_ lets the sound, the banner and the
        // crowd start once, until a closed one resets it.
        if (!online_) {
            audio().PlayPlaceBetSound();
            banner.show("PLACE BET", 2s);
            online_ = true;
            seats.sitDown();
            crowd.StartBet();
        }
        const bool same = areas.ResetAmounts(round.id);
        // What the last round left goes when a new one opens, unless its end still plays.
        if ((!same || reconnected_) && !ending_.running())
            clearTable();
        // Spent on the first open snapshot after a resume, even if an ending that still plays kept
        // the table from being cleared.
        reconnected_ = false;
        return;
    }
    Log::info("status " + round.status);
    Log::info("STOP BET:");
    if (online_) {
        online_ = false;
        crowd.StopBet();
    }
    // A closing snapshot counts only while the last tick reads "1". Setting the text to "0" below
    // keeps a repeat of it from starting the ending again, and invoke_ holds it back for 2 seconds
    // after a resume.
    if (timertext != "1" || !invoke_)
        return;
    // The table has six places: cards that are no card, or beyond the sixth, lie face down or stay away.
    QStringList cards;
    for (const RBGameCard& card : data.game_cards) {
        if (const auto known = Card::parse(card.card); known && !known->isJoker())
            cards += known->code();
        else
            Log::info("RES_CHECK Card not found: " + card.card);
    }
    cards = cards.mid(0, cardsOnTable);
    if (cards.size() != cardsOnTable)
        Log::warning("The round brought " + QString::number(cards.size()) + " cards for six places");
    // Four cards, for example, are followed by two empty strings, so faces keeps its six entries.
    while (cards.size() < cardsOnTable)
        cards += QString();
    CommonUtil::ShowToast("winning: " + round.winning + " , Game Id: " + round.id);
    timertext = "0";
    timerShare = 0;
    crowd.StopBet();
    if (round.status != "1")
        return;
    ending_ = gameover(round, cards);
    // Makes the next tick count as the first of a new round, which opens the chips again.
    gamestart_ = false;
    chips.closeAll();
}

void RBManager::ClickedArea(int area) {
    // The order must match the rows of areas, since the index picks the handler; an index outside
    // the table does nothing.
    static const std::array<void (RBManager::*)(), 7> taps = {
        &RBManager::ClickedRed, &RBManager::ClickedBlack,   &RBManager::ClickedPair, &RBManager::Clickedcolor,
        &RBManager::ClickedSeq, &RBManager::ClickedPureSeq, &RBManager::ClickedSet};
    if (area >= 0 && area < static_cast<int>(taps.size()))
        (this->*taps[area])();
}

void RBManager::tapArea(int area) {
    const auto wallet = parseNumber(Configuration::GetWallet());
    // A bet amount of "0", a wallet that is no number and a wallet below 10 all end in the same
    // toast; exactly 10 passes.
    if (chips.betamount == "0" || !wallet || *wallet < 10) {
        CommonUtil::ShowToast("Insufficient Balance");
        return;
    }
    if (!RBdata || RBdata->game_data.first().status != "0")
        return;
    // With 100 in the wallet and a chip of 100, Colour is refused here, while the other areas go
    // on to the server.
    const int amount = parseInt(chips.betamount).value_or(0);
    // Colour alone asks for more than the chip; the server answers for the others.
    if (areas.rows[area].code == "4" && *wallet <= amount) {
        CommonUtil::ShowToast("Insufficient Balance");
        return;
    }
    // The coin flies without waiting for the reply; the stakes and the wallet change only in
    // PlaceBet, once the server has accepted.
    start(PlaceBet(area, amount, RBdata->game_data.first().id));
    audio().PlayCoinDrop();
    coins.throwCoin(amount, {Place::Own}, {Place::Area, area});
}

Task<> RBManager::PlaceBet(int area, int amount, QString roundId) {
    Log::info("RES_Check + API-Call + PlaceBet");
    const auto reply = co_await APIManager::Instance->Post<JsonResponse>(
        RBConfig::RedAndBlackPutBet,
        Configuration::player(
            {{"game_id", roundId}, {"bet", areas.rows[area].code}, {"amount", QString::number(amount)}}));
    Log::info("Bet amount " + QString::number(amount));
    if (reply.code == 406) {
        CommonUtil::ShowToast(reply.message);
        co_return;
    }
    if (reply.code == Success) {
        // The new balance is kept even when the round has moved on, unlike the stakes below.
        player.storeWallet(reply.wallet);
        // A reply that comes after its round has closed no longer adds to the stakes on the table.
        if (Configuration::getrbid() == roundId) {
            areas.addOwn(area, amount);
            areas.raise(area, amount);
        }
    }
    // The round can end while the request is out; gamestart_ is false by then, so a late reply
    // does not open the chips.
    chips.UpdateButtonInteractability(gamestart_);
}

// Takes the closing snapshot by value: the next round can open while the cards still show.
Task<> RBManager::gameover(RBGameData round, QStringList cards) {
    chips.closeAll();
    audio().PlayStopBetSound();
    banner.show("STOP BET", 2s);
    co_await delay(2s);
    banner.hide();
    for (int i = 0; i < cards.size(); ++i)
        Log::info("My Card " + cards[i]);
    faces = cards;
    cardsUp = true;
    audio().PlayCardFlipSound();
    // Whatever still flies 8 seconds from now goes with the table.
    startDestroy_ = Clock::game().after(8s, [this] { coins.clear(); });
    // Takes 2.5 seconds and then seven waits of 0.5, 6 in all, so the result is asked for about 2
    // seconds before the coins are cleared.
    co_await highlightwin(round);
    co_await delay(2s);
    // RBdata may already belong to the next round; the newest history is the one to show.
    if (RBdata)
        ShowLast10Win(RBdata->last_winning);
}

Task<> RBManager::highlightwin(RBGameData round) {
    // Red with a pair lights areas 0 and 2. If neither code is known the set stays empty, and the
    // steps pass with nothing lit.
    QSet<int> lit;
    const int colour = colourArea(round.winning), bonus = bonusArea(round.winning_rule);
    if (colour >= 0)
        lit += colour;
    if (bonus >= 0)
        lit += bonus;
    co_await delay(2.5s);
    start(player.refresh());
    audio().PlayHighlightWinSound();
    // Even steps light the areas and odd ones darken them: four flashes that end dark, with no
    // wait after the last.
    for (int step = 0; step < 8; ++step) {
        areas.light(step % 2 == 0 ? lit : QSet<int>{});
        if (step < 7)
            co_await delay(0.5s);
    }
    cardsUp = false;
    audio().PlayCardFlipSound();
    // Kept as a routine of its own, so the ending goes on without waiting for the server's reply.
    result_ = GetResult(round.id, bonus);
    areas.zero(true);
}

Task<> RBManager::GetResult(QString roundId, int bonus) {
    Log::info("RES_Check + API-Call + Result");
    Log::info("RES_Check + userid + " + Configuration::GetId() + " " + roundId);
    const auto reply = co_await APIManager::Instance->Post<RedAndBlackBetResult>(
        RBConfig::RedAndBlackResult, Configuration::player({{"game_id", roundId}}));
    Log::info("Result Message" + reply.message);
    const Verdict verdict = Verdict::of(reply, Verdict::Settled::LostUnlessPaid);
    verdict.announce();
    // Without a bonus area the coins have nowhere to gather, and -1 must not index the rows below.
    // The verdict has been announced by then in either case.
    if (bonus < 0)
        co_return;
    Log::info("WINBOBJECT NAME::" + areas.rows[bonus].title);
    Log::info("Finded Colider NAME::" + areas.rows[bonus].title);
    // The callback below copies this value, because the coins can still be moving after this
    // coroutine has returned.
    const bool won = verdict.kind == Verdict::Won;
    // The coins gather in the winning hand's bonus area and go from there to the winners.
    settling_ = coins.MoveAllCoinsIntoTop({.winningArea = bonus,
                                           .playerStaked = won,
                                           .playerWon = [won] { return won; },
                                           .seats = seats.taken(),
                                           .thin = false,
                                           .gatherAt = {Place::Area, bonus},
                                           .sounds = false,
                                           .gather = 0.7s,
                                           .drop = 0.7s});
}

void RBManager::clearTable() {
    coins.clear();
    cardsUp = false;
}

void RBManager::ShowLast10Win(const QList<RBLastWinning>& past) {
    QStringList winning;
    // Passes on every row it is given; bead returns nothing for a code other than "1" or "2".
    for (const RBLastWinning& row : past)
        winning += row.winning;
    history.show(winning, bead);
}

void RBManager::RequestGameStateUpdate() {
    Log::info("RES_Check + resume");
    // For 2 seconds a closing snapshot cannot start an ending, so a resume does not replay the end
    // of a round; open snapshots are still taken.
    invoke_ = false;
    Log::info("URL+ " + Configuration::deployment().BaseSocketUrl);
    connection_.reopen();
    reconnected_ = true;
    after(2s, [this] { invoke_ = true; });
}

void RBManager::Disconnect() {
    connection_.close();
    audio().StopEffect();
    SceneLoader::Instance->LoadDynamicScene("HomePage.trelo");
}
