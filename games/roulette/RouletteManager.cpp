/*
 * Runs a roulette round from two socket events: countdown ticks open it, and a snapshot with
 * status "1" closes it. A tap is drawn on the felt at once and posted to the server, whose answer
 * confirms the stake or takes it back. After the close two routines run side by side: one sends
 * the ball to the server's pocket, the other asks for the player's result and then clears the
 * table for the next round. The flags gamestart, timeshow, canbet and BetsEnabled decide which
 * events and taps count at a given moment, and felt_ tells replies of an earlier round from
 * current ones.
 */
#include "games/roulette/RouletteManager.h"

#include "core/APIManager.h"
#include "core/AudioManager.h"
#include "core/CommonUtil.h"
#include "core/ImageUtil.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Toasts.h"
#include "engine/platform/Device.h"
#include "games/roulette/BetSpaces.h"
#include "games/roulette/FeltLayout.h"
#include "games/roulette/RouletteConfig.h"
#include "uikit/navigation/SceneKeys.h"
#include "uikit/navigation/SceneLoader.h"

namespace {

constexpr Seconds bannerTime = 2s;
// This and ballAfter both count from the close of the round. The ball is sent at 5 s and the
// result asked for at 16 s, which leaves the ball 11 s to land; the felt is cleared at 17 s.
constexpr Seconds resultAfter = 16s;
constexpr Seconds resetAfterResult = 1s;
constexpr Seconds ballAfter = 5s;
constexpr Seconds litTime = 900ms;
constexpr Seconds gatherTime = 1500ms;

} // namespace

RouletteManager::RouletteManager() {
    // The felt is settled by the landing itself, not by a timer, so the chips change when the ball
    // is seen to stop.
    connect(&wheel, &BallManager::landed, this, [this](int pocket) { SetResult(pocket); });
}

RouletteManager::~RouletteManager() = default;

void RouletteManager::Start() {
    betamount = "1";
    UserNameText = Configuration::GetName();
    showWallet();
    if (const QString picture = Configuration::GetProfilePic(); !picture.isEmpty())
        start(loadPicture(picture));

    Manager =
        Sockets::Instance->open(Configuration::deployment().BaseSocketUrl, RouletteConfig::CustomNamespace);
    Manager->onConnect([this] { OnConnected(); });
    Manager->onDisconnect([this] { OnDisconnected(); });
    Manager->on("roulette_timer", [this](const QString& seconds) { onTimer(seconds); });
    Manager->on("roulette_status", [this](const QString& snapshot) { onStatus(snapshot); });
    FindLastInteractableButton();
}

Task<> RouletteManager::loadPicture(QString fileName) {
    UserProfilePic = QVariant::fromValue(co_await ImageUtil::Instance->portrait(fileName));
}

void RouletteManager::OnConnected() {
    Log::info("RES_Check + Roulette connected");
    reconnectShown = false;
    splitOverlay = true;
}

// The round's state is left as it was, so after a reconnect the table carries on with the next
// tick or snapshot.
void RouletteManager::OnDisconnected() {
    Log::info("RES_Check + Roulette disconnected");
    reconnectShown = true;
}

// Empty until the first snapshot arrives. It then equals neither "0" nor "1", so bets, repeats and
// cancels are turned away.
QString RouletteManager::roundStatus() const {
    return RouletteData.game_data.isEmpty() ? QString() : RouletteData.game_data.first().status;
}

QString RouletteManager::roundId() const {
    return RouletteData.game_data.isEmpty() ? QString() : RouletteData.game_data.first().id;
}

// Only the first tick of a round opens it. timeshow then stays true until endOfRound clears it, so
// later ticks, even those that come while the wheel runs, change just the text.
void RouletteManager::onTimer(const QString& seconds) {
    if (!timeshow)
        openRound();
    timertext = seconds;
}

void RouletteManager::openRound() {
    winSequence.clear();
    wheel.reset();
    enabling_ = EnableBets();
    gamestart = true;
    // A round may open behind the settings or the exit question. Betting then stays off until
    // backtogame or CloseSetting turns it on.
    canbet = !exitShown && !settingsShown;
    phase = Phase::Open;
    timeshow = true;
    AudioManager::Instance->PlayPlaceBetSound();
    banner_ = banner("PLACE BET");
}

Task<> RouletteManager::EnableBets() {
    winSequence.hideWin();
    co_await delay(100ms);
    BetsEnabled = true;
}

// The text is taken by value because the routine outlives the call that started it.
Task<> RouletteManager::banner(QString text) {
    bannerText = text;
    bannerShown = true;
    co_await delay(bannerTime);
    bannerShown = false;
}

// Status "0" means that bets are taken and "1" that the round is closed. A snapshot that can't be
// used is dropped whole, so RouletteData keeps the last good round.
void RouletteManager::onStatus(const QString& snapshot) {
    auto read = json::read<RouletteRootObject>(snapshot);
    if (!read) {
        Log::error("RES_Check + Skipped a roulette snapshot that is no JSON object: " + snapshot.left(200));
        return;
    }
    if (read->game_data.isEmpty()) {
        Log::error("RES_Check + Skipped a roulette snapshot without a round");
        return;
    }
    RouletteData = std::move(*read);
    if (!show_history) {
        show_history = true;
        winSequence.ShowHistoryPrediction(RouletteData.last_winning);
    }
    // closeRound clears gamestart, so repeated closed snapshots spin the wheel once. A player who
    // joins during a closed round sees no spin, since no tick has opened a round here yet.
    if (gamestart && roundStatus() == "1")
        closeRound(RouletteData.game_data.first());
}

// The round is passed on as a copy: its routines run for many seconds, while each new snapshot
// replaces RouletteData.
void RouletteManager::closeRound(RouletteGameData round) {
    timertext = "0";
    GameEnded = true;
    gamestart = false;
    canbet = false;
    phase = Phase::Closed;
    lit = QList<int>();
    OnButtonRoll(round);
    start(endOfRound(round));
}

void RouletteManager::OnButtonRoll(RouletteGameData round) {
    // The table rolls: no more chips are drawn until the next round opens.
    BetsEnabled = false;
    camera.GoToTarget();
    wheel.StartSpin();
    AudioManager::Instance->PlayWheelSound();
    start(findNumber(round));
}

Task<> RouletteManager::findNumber(RouletteGameData round) {
    co_await delay(ballAfter);
    const auto pocket = roulette::pocketOf(round.winning);
    // Without a pocket the ball is not sent from here and nothing is settled by a landing, but
    // endOfRound still clears the felt on time.
    if (!pocket) {
        Log::error("RES_Check + The closed round names no pocket: " + round.winning);
        co_return;
    }
    wheel.FindNumber(*pocket);
}

Task<> RouletteManager::endOfRound(RouletteGameData round) {
    AudioManager::Instance->PlayStopBetSound();
    banner_ = banner("STOP BET");
    co_await delay(resultAfter);
    start(getResult(round.id));
    co_await delay(resetAfterResult);
    canbet = false;
    // Raised before the felt is cleared, so that a late refusal can't take a stake from the next
    // round's chips. A bet sent while felt_ was 4 and answered when it is 5 changes only the
    // balance.
    ++felt_;
    bets.clearAll();
    pool.ResetStatus();
    showBets();
    TotalBetAmount = 0;
    total_bet = 0;
    showTotal();
    // From here on the next tick opens a new round.
    timeshow = false;
    GameEnded = false;
    placed_previous_bet = false;
    collecting = QList<int>();
    winSequence.stopHighlight();
    phase = Phase::Waiting;
    start(refreshWallet());
    // The closed round is silent, so its last snapshot may not list the pocket just shown yet: the history
    // is filled again from the next one.
    show_history = false;
}

QVariantList RouletteManager::spaceZones() {
    return felt::zones();
}

QVariantList RouletteManager::numberCells() {
    return felt::cells();
}

void RouletteManager::buttonclick(const QString& value) {
    if (!BetsEnabled || !parseInt(value))
        return;
    betamount = value;
}

void RouletteManager::tapTable(QPointF point) {
    if (settingsShown || exitShown)
        return;
    const auto code = felt::spaceAt(camera.feltPoint(point));
    if (!code) {
        // The wood, the wheel or the cloth beside the layout.
        Log::info("Clicked on collider, but not a BoxCollider.");
        return;
    }
    placeOn(*code);
}

void RouletteManager::tapSpace(const QString& name) {
    if (settingsShown || exitShown)
        return;
    const auto code = roulette::betCode(name);
    if (!code) {
        Log::error("RES_Check + There is no bet space " + name);
        return;
    }
    placeOn(*code);
}

bool RouletteManager::AllowLimit(int value) {
    if (value >= limitMin && value <= limitMax)
        return true;
    // A count rather than a flag, so that a second refusal in a row is a change too and flashes
    // the plate again.
    limitFlashes = limitFlashes + 1;
    return false;
}

// The code must name a known space, as those from spaceAt and betCode do, because its numbers are
// read below without a check. The limit applies to the space's whole stack: with 50 on it and a
// chip of 10, 60 is tested.
void RouletteManager::placeOn(int code) {
    const int stake = parseInt(betamount).value_or(0);
    if (!AllowLimit(bets.totalOn(code) + stake)) {
        Toasts::Instance->show("Bet more than 3000 cannot be placed on a single number", 3s);
        return;
    }
    if (roundStatus() != "0") {
        CommonUtil::ShowToast("Please Wait For Timer Start");
        return;
    }
    if (betamount.value().isEmpty() || stake <= 0) {
        CommonUtil::ShowToast("Please select your amount");
        return;
    }
    if (!canbet || !BetsEnabled)
        return;
    if (parseNumber(Configuration::GetWallet()).value_or(0) <= stake) {
        CommonUtil::ShowToast("Insufficient Balance");
        return;
    }
    // The chip shows at once; a refusal takes exactly this stake back.
    bets.ApplyBetFromManager(code, stake);
    pool.Add(code, stake);
    showBets();
    AudioManager::Instance->PlayCoinDrop();
    lit = roulette::spaceOf(code)->numbers;
    // The table comes in as a parameter, not a capture: the lambda object is gone after this
    // statement, while the routine still needs the pointer when it wakes.
    lighting_ = [](RouletteManager* self) -> Task<> {
        co_await delay(litTime);
        self->lit = QList<int>();
    }(this);
    // Counts the tap before the server has answered. total_bet, which the player sees, grows only
    // once the stake is accepted.
    TotalBetAmount += stake;
    start(putBet(code, stake, roundId(), felt_));
}

// The round and felt are those of the moment of the tap, so the bet goes to the round it was meant
// for, even if another has begun by the time of the reply.
Task<> RouletteManager::putBet(int code, int stake, QString round, int felt) {
    const auto sent = co_await attempt(APIManager::Instance->Post<RoulettePutBetResponse>(
        RouletteConfig::PlaceBet,
        Configuration::player(
            {{"game_id", round}, {"bet", QString::number(code)}, {"amount", QString::number(stake)}})));
    if (felt != felt_) {
        Log::info("RES_Check + A bet of round " + round + " was answered after the round's end");
        if (sent && sent->code == Success)
            storeWallet(sent->wallet);
        co_return;
    }
    // Both a failed call and a refusal end here, but only a refusal carries a message to show the
    // player.
    if (!sent || sent->code != Success) {
        if (sent) {
            putbetbool = false;
            CommonUtil::ShowToast(sent->message);
        } else {
            Log::error("Error: " + sent.error);
        }
        // Only this tap's stake goes: others on the space may have been taken.
        bets.takeBack(code, stake);
        showBets();
        TotalBetAmount -= stake;
        FindLastInteractableButton();
        co_return;
    }
    emit floated("-" + QString::number(stake));
    storeWallet(sent->wallet);
    total_bet += stake;
    showTotal();
    putbetbool = true;
    FindLastInteractableButton();
}

void RouletteManager::Place_Previous_Bet() {
    if (placed_previous_bet) {
        CommonUtil::ShowToast("Previous bets already placed");
        return;
    }
    if (roundStatus() != "0") {
        CommonUtil::ShowToast("Game not started");
        return;
    }
    // Set before the request goes out, so a second tap can't send it twice. A failure clears it
    // again to allow another try; after a success it holds until the round's end.
    placed_previous_bet = true;
    start(repeatBets(roundId()));
}

Task<> RouletteManager::repeatBets(QString round) {
    const auto sent = co_await attempt(APIManager::Instance->Post<RouletteBetResponse>(
        RouletteConfig::RepeatBet, Configuration::player({{"game_id", round}})));
    if (!sent) {
        placed_previous_bet = false;
        co_return;
    }
    if (sent->code != Success) {
        placed_previous_bet = false;
        CommonUtil::ShowToast("No bets to be placed");
        co_return;
    }
    emit floated("-" + QString::number(sent->amount));
    AudioManager::Instance->PlayCoinDrop();
    storeWallet(sent->wallet);
    // The total comes from the answer's own amount, not from the rows below, so a row that is
    // skipped is missing from the felt but still counted.
    total_bet += sent->amount;
    showTotal();
    for (const BetData& repeated : sent->bet) {
        const auto code = parseInt(repeated.bet);
        // Amounts arrive as text and lose any fraction: "50.00" gives 50. Text that is no number
        // gives 0, which the next check skips.
        const int stake = static_cast<int>(parseNumber(repeated.amount).value_or(0));
        if (!code || !roulette::spaceOf(*code) || stake <= 0) {
            Log::error("RES_Check + Skipped a repeated bet on " + repeated.bet + " of " + repeated.amount);
            continue;
        }
        bets.ApplyPreviousBet(*code, stake);
        pool.Add(*code, stake);
    }
    showBets();
    putbetbool = true;
    FindLastInteractableButton();
}

void RouletteManager::Cancel_Bet() {
    if (roundStatus() != "0") {
        CommonUtil::ShowToast("Game not started");
        return;
    }
    start(cancelBets(roundId()));
}

Task<> RouletteManager::cancelBets(QString round) {
    const auto reply = co_await APIManager::Instance->Post<RoulettePutBetResponse>(
        RouletteConfig::CancelBet, Configuration::player({{"game_id", round}}));
    if (reply.code != Success) {
        CommonUtil::ShowToast("No bet to cancel");
        co_return;
    }
    CommonUtil::ShowToast(reply.message);
    storeWallet(reply.wallet);
    total_bet = 0;
    TotalBetAmount = 0;
    showTotal();
    // The pool is handed the bets, so it must go first: after clearAll it would be given an empty
    // felt.
    pool.Clear(bets);
    bets.clearAll();
    showBets();
    FindLastInteractableButton();
}

// A settled answer counts as a win or a loss by its amount: code 103 with 25 won is shown as a
// win, with 0 as a loss. With noBet nothing is announced, but the total is still reset; any other
// code leaves the total alone.
Task<> RouletteManager::getResult(QString round) {
    const auto sent = co_await attempt(APIManager::Instance->Post<RouletteBetResult>(
        RouletteConfig::GetResult, Configuration::player({{"game_id", round}})));
    if (!sent)
        co_return;
    const RouletteBetResult& result = *sent;
    if (result.code == RouletteConfig::won ||
        (result.code == RouletteConfig::settled && result.win_amount > 0)) {
        AudioManager::Instance->PlayWinSound();
        winSequence.showWin(result.win_amount);
        CommonUtil::ShowToast("congratulation!! You Won " + floatText(result.win_amount));
    } else if (result.code == RouletteConfig::settled) {
        winSequence.showLoss(total_bet);
        AudioManager::Instance->PlayLoseSound();
        CommonUtil::ShowToast("Better Luck Next Time, You Lost " + floatText(result.diff_amount));
    } else if (result.code != RouletteConfig::noBet) {
        co_return;
    }
    total_bet = 0;
    showTotal();
}

Task<> RouletteManager::refreshWallet() {
    const auto reply = co_await APIManager::Instance->Post<newLogInOutputs>(
        Configuration::profile, {{"fcm", ""},
                                 {"app_version", "1"},
                                 {"id", Configuration::GetId()},
                                 {"token", Configuration::GetToken()}});
    if (reply.code != Success) {
        Log::info("Error: " + reply.message);
        co_return;
    }
    // If there are several rows, the last one's balance stays.
    for (const UserDatum& row : reply.user_data)
        Configuration::storeWallet(row.wallet);
    showWallet();
    FindLastInteractableButton();
}

// Text that is no number leaves the stored balance as it was. The rest is stored in one fixed
// form, so "120.5" becomes "120.50".
void RouletteManager::storeWallet(const QString& wallet) {
    if (parseNumber(wallet))
        Configuration::storeWallet(fixedText(*parseNumber(wallet)));
    showWallet();
}

void RouletteManager::FindLastInteractableButton() {
    const double wallet = parseNumber(Configuration::GetWallet()).value_or(0);
    QList<int> chips;
    for (const int value : FeltBets::chipValues())
        if (value <= wallet)
            chips.append(value);
    affordable = chips;
}

void RouletteManager::showBets() {
    chipLayers = bets.layers();
    stackTotals = bets.totals();
}

void RouletteManager::showTotal() {
    totalText = "Total: " + QString::number(total_bet);
    UpdateLocalPlayerText();
}

void RouletteManager::showWallet() {
    UserWalletText = CommonUtil::GetFormattedWallet();
    UpdateLocalPlayerText();
}

void RouletteManager::UpdateLocalPlayerText() {
    textBalance = fixedText(parseNumber(Configuration::GetWallet()).value_or(0));
    textBet = "Bet: " + fixedText(total_bet);
}

void RouletteManager::SetResult(int pocket) {
    // Each space is settled for the pocket: the stakes that won are gathered in, the others cleared.
    QList<int> won;
    for (const int code : bets.codes())
        if (bets.ResolveBet(code, pocket))
            won.append(code);
    showBets();
    collecting = won;
    // Winning stakes stay on the felt while they are gathered in. The codes are passed by value,
    // since this list ends with the method but the routine waits first.
    if (!won.isEmpty())
        start(CollectChips(won));
    ShowResult(pocket);
}

void RouletteManager::ShowResult(int pocket) {
    pool.ResetStatus();
    camera.GoToOrigin();
    winSequence.ShowResult(pocket);
}

Task<> RouletteManager::CollectChips(QList<int> codes) {
    co_await delay(gatherTime);
    for (const int code : codes)
        bets.clear(code);
    collecting = QList<int>();
    showBets();
}

void RouletteManager::exit() {
    exitShown = true;
    canbet = false;
}

void RouletteManager::backtogame() {
    exitShown = false;
    // The round may have closed while the question was shown, so betting returns only if it is
    // still open and the settings don't cover the table.
    canbet = phase == Phase::Open && !settingsShown;
}

void RouletteManager::OpenSetting() {
    settingsShown = true;
    canbet = false;
}

void RouletteManager::CloseSetting() {
    settingsShown = false;
    canbet = phase == Phase::Open && !exitShown;
}

void RouletteManager::changeRoom() {
    CALL_Leave_table("Roulette2D.trelo");
}

void RouletteManager::CALL_Leave_table() {
    CALL_Leave_table(SceneKeys::home);
}

// The link is closed first, so that no tick or snapshot starts new routines while the old ones are
// being stopped. The banner, the lit pockets and the enabling delay are held in members of their
// own and are stopped one by one, and the win sequence stops its own routines.
void RouletteManager::CALL_Leave_table(const QString& scene) {
    if (Manager)
        Manager->close();
    stopRoutines();
    banner_.stop();
    lighting_.stop();
    enabling_.stop();
    winSequence.stopRoutines();
    wheel.reset();
    SceneLoader::Instance->LoadDynamicScene(scene);
}

void RouletteManager::QuitGame() {
    if (Manager)
        Manager->close();
    Device::Instance->quit();
}

void RouletteManager::OnMusicToggleChanged(bool on) {
    AudioManager::Instance->setMusic(on);
}

void RouletteManager::OnSoundToggleChanged(bool on) {
    AudioManager::Instance->setSound(on);
}
