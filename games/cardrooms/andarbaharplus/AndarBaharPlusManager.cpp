/*
 * Runs one betting room from two server feeds: countdown ticks, and JSON snapshots that move a
 * round from open to finished. The latest snapshot stays in abp, and a bet takes its round id from
 * there. A finished round leads through timed coroutines to blinking areas, then to the result
 * request and the wallet refresh. StartGame gates chips and areas, while middle_card_animate and
 * ended_ hold back steps that repeated snapshots would replay. The coroutines take round and cards
 * by value, since a new snapshot replaces abp while they wait.
 */
#include "games/cardrooms/andarbaharplus/AndarBaharPlusManager.h"

#include "core/APIManager.h"
#include "core/AudioManager.h"
#include "core/CommonUtil.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "games/cardrooms/andarbaharplus/AndarBaharPlusRules.h"
#include "games/cardrooms/room/Verdict.h"
#include "games/common/Card.h"
#include "uikit/navigation/SceneLoader.h"

namespace {

AudioManager& audio() {
    return *AudioManager::Instance;
}

// A joker or an unreadable code becomes an empty string, so the reel and the strips only get codes
// that Card could parse.
QString cardCode(const QString& code) {
    const auto card = Card::parse(code);
    return card && !card->isJoker() ? card->code() : QString();
}

} // namespace

// The codes run from 0 to 23 in row order, so a code equals its row's index here; callers still
// look rows up by code through indexOf.
QList<AreaRow> AndarBaharPlusManager::areaRows() {
    QList<AreaRow> rows{{"0", "Andar", "blue"}, {"1", "Bahar", "red"}};
    const QStringList ranks{"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    // Rank codes start at 2, hence the offset: code 11 reads ranks[9], the J, and code 14 reads
    // ranks[12], the A.
    for (int code = 2; code <= 14; ++code)
        rows += {QString::number(code), ranks[code - 2], "green"};
    rows += {{"15", "Red", "red"},      {"16", "Black", "blue"},   {"17", "Hearts", "red"},
             {"18", "Spades", "blue"},  {"19", "Diamonds", "red"}, {"20", "Clubs", "blue"},
             {"21", "A to 6", "green"}, {"22", "7", "green"},      {"23", "8 to K", "green"}};
    return rows;
}

// The handlers given to open capture this, so the connection closes before the members they use
// are destroyed.
AndarBaharPlusManager::~AndarBaharPlusManager() {
    connection_.close();
}

void AndarBaharPlusManager::Start() {
    timerFillController.SetTimer(TimerFillController::totalTime);
    coins.thrownScale = 24;
    coins.restingScale = 23;
    Log::info("RES_CHECK Socket URL Andar bahar+ " + Configuration::deployment().BaseSocketUrl);
    connection_.open({.timer = [this](const QString& text) { Onandar_bahar_plus_timerResponse(text); },
                      .status = [this](const QString& text) { Onander_bahar_plus_statusResponse(text); },
                      .OnConnected = [] { Log::info("RES_CHECK EMIT-ander_bahar_plus_timer "); }});
    player.showStored();
    // Shown as stored, without formatting, until a bet's reply.
    player.wallet = Configuration::GetWallet();
}

// Returns early while betting is open, so repeated ticks neither show the banner again nor throw
// away the player's choice of chip.
void AndarBaharPlusManager::Stopshowwait() {
    if (StartGame)
        return;
    Log::info("RES_Check + Entered Stopshowwait");
    showwaitanim = false;
    StartGame = true;
    chips.openAll(true);
    chips.choose(0);
    banner.show("PLACE BET", 2s);
}

void AndarBaharPlusManager::Onandar_bahar_plus_timerResponse(const QString& seconds) {
    Stopshowwait();
    // Text that is not a number empties the ring, while timer_text still shows it as received.
    timerFillController.SetTimer(parseNumber(seconds).value_or(0));
    timer_text = seconds;
    UserWinAmount = "0.00";
}

void AndarBaharPlusManager::Onander_bahar_plus_statusResponse(const QString& json) {
    Log::info("Json :" + json);
    auto snapshot = readSnapshot<Root>(json);
    if (!snapshot)
        return;
    abp = std::move(snapshot);
    const GameData& round = abp->game_data.first();

    // The main card is revealed once: the flag stays set through later snapshots until
    // ShowCardWinner clears it. Without it, each snapshot with a main card would restart the reel
    // and the dealing.
    if (!middle_card_animate && !round.main_card.isEmpty()) {
        StartGame = true;
        Log::info("Main Card:" + round.main_card);
        maincard = cardCode(round.main_card);
        middle_card_animate = true;
        spinning = true;
        after(2s, [this] { spinning = false; });
        dealing_ = AnimateCards(abp->game_cards);
    }

    // Must come after the reveal above, which sets StartGame: if the first snapshot seen is of a
    // finished round, betting is closed again here.
    if (round.status == "1") {
        StartGame = false;
        chips.openAll(false);
        timerFillController.SetTimer(0);
        UserWinAmount = "0.00";
        timer_text = "0";
        // One end for each round, however many finished snapshots it sends.
        if (ended_ != round.id) {
            ended_ = round.id;
            banner.show("STOP BET", 2s);
            winner_ = ShowCardWinner(round, abp->game_cards);
        }
    } else if (round.status == "0") {
        // A round can open on its snapshot as well as on its timer.
        Stopshowwait();
        // ResetAmounts gives false when the id belongs to a new round. Only then do the old coins
        // go; repeated snapshots of one round leave them lying.
        if (!areas.ResetAmounts(round.id))
            coins.clear();
    }
    ShowLast10Win(abp->last_winning);
}

// Fills the strips from the end of the list: of five cards, the fourth goes to andarCard and the
// fifth to baharCard. A single card fills only baharCard, and an empty list changes neither.
Task<> AndarBaharPlusManager::AnimateCards(QList<ABPGameCard> cards) {
    co_await delay(2s);
    dealing = true;
    if (cards.size() >= 2)
        andarCard = cardCode(cards[cards.size() - 2].card);
    co_await delay(2s);
    if (!cards.isEmpty())
        baharCard = cardCode(cards.last().card);
    dealing = false;
}

Task<> AndarBaharPlusManager::ShowCardWinner(GameData round, QList<ABPGameCard> cards) {
    co_await delay(4s);
    middle_card_animate = false;
    const QString winner = cards.isEmpty() ? QString() : cards.last().card.toLower();
    Log::info("winner_card:" + winner);
    const QString rank = AndarBaharPlusRules::rankOf(winner);
    const QStringList values{round.winning, round.winning_red_black, round.winning_shape, round.winning_ak,
                             round.winning_up_down};
    Log::info("Winner:" + QString::number(values.size()));
    // A set, so an area named by more than one source is held once.
    QSet<int> lit;
    for (const QString& value : values) {
        if (const int area = areas.indexOf(value); area >= 0)
            lit += area;
    }
    Log::info("MatchingHighlights: Count" + QString::number(lit.size()));
    // The last card adds its rank's area: "bl10" gives the rank "10", then code 10, then the row
    // coded "10".
    if (!rank.isEmpty()) {
        if (const auto code = AndarBaharPlusRules::GetCardValue(rank))
            lit += areas.indexOf(QString::number(*code));
    }
    // indexOf gives -1 for a code without a row, and that is dropped before light gets the set.
    lit.remove(-1);
    // Twelve steps of 0.4 s make 4.8 s, lit on even steps and dark on odd ones.
    for (int step = 0; step < 12; ++step) {
        areas.light(step % 2 == 0 ? lit : QSet<int>{});
        co_await delay(0.4s);
    }
    areas.light({});
    // Not awaited, so the coins go without waiting for the server's answer.
    result_ = GetResult(round.id);
    showwaitanim = true;
    coins.clear();
}

void AndarBaharPlusManager::OnCoinSelected(int index) {
    if (!StartGame)
        return;
    chips.choose(index);
    Log::info("Coin Selected::" + chips.betamount + " == Button Name == " + chips.betamount);
}

// Turns a name into a code and then a row: "heart" gives 17, the row coded "17". An unknown name,
// closed betting, no snapshot yet, or an amount that is zero or unreadable ends here without a
// request.
void AndarBaharPlusManager::OnBetButtonClick(const QString& name) {
    if (!StartGame || !abp)
        return;
    const auto code = AndarBaharPlusRules::GetCardValue(name);
    const int area = code ? areas.indexOf(QString::number(*code)) : -1;
    const int amount = parseInt(chips.betamount).value_or(0);
    if (area < 0 || amount <= 0)
        return;
    audio().PlayCoinDrop();
    Log::info(QString("Index Number::%1").arg(*code) + "Clicked Button Name::" + name);
    // The coin flies before the server has answered; the area's own total waits for the reply in
    // PlaceBet.
    coins.throwCoin(amount, {Place::Own}, {Place::Area, area});
    start(PlaceBet(QString::number(*code), amount, abp->game_data.first().id));
}

Task<> AndarBaharPlusManager::PlaceBet(QString code, int amount, QString roundId) {
    Log::info("user " + Configuration::GetId() + " game " + roundId + " bet " + code + " amount " +
              QString::number(amount));
    const auto outcome = co_await attempt(APIManager::Instance->Post<JsonResponse>(
        AndarBaharConfig::AndarBaharPlusPutBet,
        Configuration::player({{"game_id", roundId}, {"bet", code}, {"amount", QString::number(amount)}})));
    // attempt hands a failed request back as a value, so it ends here with a log line, and the
    // wallet and totals stay as they were.
    if (!outcome) {
        Log::error("Error: " + outcome.error);
        co_return;
    }
    const JsonResponse& reply = *outcome;
    Log::info("RES_CHECK PutBet: " + reply.message);
    if (reply.code == 406) {
        CommonUtil::ShowToast(reply.message);
        co_return;
    }
    // The wallet is stored for any code other than 406, provided it is a number; the stake counts
    // on the area only with Success as well.
    if (parseNumber(reply.wallet)) {
        player.storeWallet(fixedText(*parseNumber(reply.wallet)));
        if (reply.code == Success)
            areas.addOwn(areas.indexOf(code), amount);
    }
}

Task<> AndarBaharPlusManager::GetResult(QString roundId) {
    Log::info("RES_Check + API-Call + Andar bahar Result");
    Log::info("user " + Configuration::GetId() + " game " + roundId);
    Log::info("RES_Check + URL + " + QString(AndarBaharConfig::andarbaharPlusResult));
    const auto reply = co_await APIManager::Instance->Post<AndarBaharBetResult>(
        AndarBaharConfig::andarbaharPlusResult, Configuration::player({{"game_id", roundId}}));
    Log::info("Res_Value + Result: " + reply.message);
    // A verdict that is neither Won nor Lost plays no sound and leaves UserWinAmount as it was.
    const Verdict verdict = Verdict::of(reply, Verdict::Settled::LostUnlessPaid);
    if (verdict.kind == Verdict::Won) {
        UserWinAmount = floatText(reply.win_amount);
        audio().PlayWinSound();
    } else if (verdict.kind == Verdict::Lost) {
        UserWinAmount = "";
        audio().PlayLoseSound();
    }
    if (!verdict.toast.isEmpty())
        CommonUtil::ShowToast(verdict.toast);
    co_await delay(0.5s);
    // The balance shown is the one that the wallet call returns.
    co_await player.refresh();
    player.wallet = Configuration::GetWallet();
}

void AndarBaharPlusManager::ShowLast10Win(const QList<ABPLastWinning>& past) {
    QStringList codes;
    for (const ABPLastWinning& row : past)
        codes += row.main_card;
    // The rank indexes the table directly, so index 0 is a blank filler: 1 gives A and 11 gives J.
    // A joker or an unreadable code gives no row.
    history.show(codes, [](const QString& code) -> std::optional<HistoryRow> {
        const auto card = Card::parse(code);
        if (!card || card->isJoker())
            return std::nullopt;
        static const QStringList ranks{"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
        return HistoryRow{ranks.value(card->rank), card->isRed() ? "red" : "blue"};
    });
}

void AndarBaharPlusManager::Disconnect() {
    connection_.close();
    SceneLoader::Instance->LoadDynamicScene("HomePage.trelo");
}
