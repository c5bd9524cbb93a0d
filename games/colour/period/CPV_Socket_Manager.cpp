/*
 * Runs a betting table over a socket link. Timer events open betting and move the clock; status
 * events replace the snapshot in game_data and, when a round closes, start the result sequence.
 * The gamemode picks the room, the call addresses and the histories, so changing it needs a new
 * link and fresh lists. A bet passes from the pop-up through the contract steps to a request, and
 * its stake is marked only once the server accepts it. Requests and pauses are coroutines: the
 * shown period or round can change while they wait, so they carry their own copies.
 */
#include "games/colour/period/CPV_Socket_Manager.h"

#include "core/APIManager.h"
#include "core/AudioManager.h"
#include "core/CommonUtil.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Scenes.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "games/cardrooms/room/Verdict.h"
#include "games/colour/ColourRules.h"
#include "uikit/navigation/SceneLoader.h"

namespace {

AudioManager& audio() {
    return *AudioManager::Instance;
}

// The bytes are held in a named local so that the pointer handed on stays valid for the whole
// call.
QString liveTable(const QString& path) {
    const QByteArray bytes = path.toUtf8();
    return Configuration::liveTable(bytes.constData());
}

/// The largest contract: a unit amount times a multiplier that still fits a whole number.
constexpr qint64 largestContract = std::numeric_limits<int>::max();

} // namespace

// The codes skip 13 and 14, so a code is not a position in the list: "15" stands at index 13 and
// "16" at index 14. Stakes are therefore placed through areas.indexOf and never by the code's own
// number.
QList<AreaRow> CPV_Socket_Manager::areaRows() {
    QList<AreaRow> rows;
    for (int number = 0; number < 10; ++number)
        rows += AreaRow{QString::number(number), QString::number(number), "number"};
    rows += {{"10", "Green", "green"},
             {"11", "Violet", "violet"},
             {"12", "Red", "red"},
             {"15", "Big", "big"},
             {"16", "Small", "small"}};
    return rows;
}

// Both parts are padded to two digits, so 125 gives "02:05". A negative count is shown as "00:00".
QString CPV_Socket_Manager::clockText(int seconds) {
    seconds = std::max(0, seconds);
    return QString("%1:%2").arg(seconds / 60, 2, 10, QChar('0')).arg(seconds % 60, 2, 10, QChar('0'));
}

// Keeps the order of amountButtons, because selectamount takes a position in it: index 2 is the
// amount 100.
QVariantList CPV_Socket_Manager::amountList() const {
    QVariantList list;
    for (const int amount : amountButtons)
        list += amount;
    return list;
}

CPV_Socket_Manager::~CPV_Socket_Manager() {
    // Every way out closes the link and turns the screen back.
    connection_.reset();
    if (Device::Instance)
        Device::Instance->setOrientation(Device::Orientation::Landscape);
}

void CPV_Socket_Manager::Start() {
    Log::info("Scene Name: " + Scenes::Instance->current());
    Device::Instance->setOrientation(Device::Orientation::Portrait);
    Log::info("RES_Check + Portrait");
    showWallet();
    // Must be set before the first reload, since the histories build their addresses from it. It
    // is asked again on each call, so it follows gamemode without being set anew.
    histories.family = [this] { return period().family; };
    connect(Device::Instance, &Device::paused, this, [this](bool inBackground) {
        if (!inBackground)
            RequestGameStateUpdate();
    });
    connectPeriod();
    histories.reload();
    histories.loadFive();
}

// Falls back to the first period for a mode that has none, so callers get a valid reference. It
// points into a static list and outlives a change of gamemode.
const Period& CPV_Socket_Manager::period() const {
    const Period* shown = Periods::of(gamemode);
    return shown ? *shown : Periods::all().first();
}

void CPV_Socket_Manager::connectPeriod() {
    const Period& shown = period();
    Log::info("URL+ " + Configuration::deployment().BaseSocketUrl);
    // Assigning the new link destroys the previous one, which ends the old room's events. It is
    // stored before it is opened, so the callbacks find it in connection_.
    connection_ = std::make_unique<RoomConnection>("/" + shown.prefix, shown.prefix, true);
    connection_->open({.timer = [this](const QString& text) { VCP_TimerResponse(text); },
                       .status = [this](const QString& text) { OnVCP_statusResponse(text); },
                       .OnConnected =
                           [this] {
                               Log::info("Connect : " + (connection_ ? connection_->id() : QString()));
                               gametimetext = period().label;
                           },
                       .OnDisconnected =
                           [] {
                               Log::info("RES_Check + Disconnected");
                               audio().StopEffect();
                           }});
}

// Joins mode and round id, so mode 1 and round 812 give "1:812". A lock kept under such a key
// stops matching by itself when the round or the period changes; before the first snapshot the
// round part is empty.
QString CPV_Socket_Manager::roundKey() const {
    const QString round = game_data ? game_data->game_data.first().id : QString();
    return QString::number(gamemode) + ":" + round;
}

// A stored text that is not a number leaves the label as it was.
void CPV_Socket_Manager::showWallet(WalletForm form) {
    const QString stored = Configuration::GetWallet();
    if (parseNumber(stored))
        useramount = form == WalletForm::Short ? FormatNumber(stored) : stored;
}

void CPV_Socket_Manager::VCP_TimerResponse(const QString& seconds) {
    // The round id is read from the snapshot just below, so a tick that comes before it cannot be
    // used.
    if (!game_data) {
        Log::info("Skipped a timer event before the first snapshot: " + seconds);
        return;
    }
    GameID = game_data->game_data.first().id;
    Log::info("RES_Value + Timer Game Json :" + seconds);
    // The first tick after a closed round or a change of period is what opens betting. The flag
    // keeps the sound and the banner from repeating on the later ticks.
    if (!betting) {
        audio().PlayPlaceBetSound();
        betting = true;
        waiting = false;
        banner.show("PLACE BET", 2.1s);
    }
    // A text that is not a number counts as 0 for the clock, while the two plain labels show the
    // text as it came.
    const int left = parseInt(seconds).value_or(0);
    betpaneltimer = seconds;
    timertext = clockText(left);
    panelcountdowntext = seconds;
    // Matched on the exact text, so a player who joins with 3 seconds left sees neither the
    // last-seconds display nor the banner in that round.
    if (seconds == "5") {
        fiveShown = true;
        audio().PlayStopBetSound();
        banner.show("STOP BET", 2.1s);
    }
    // The clock is brought to zero here one second later, without waiting for a tick of "0".
    if (seconds == "1") {
        after(1s, [this] {
            timertext = "00:00";
            fiveShown = false;
        });
    }
}

void CPV_Socket_Manager::OnVCP_statusResponse(const QString& json) {
    Log::info("RES_Value Status: " + json);
    auto snapshot = readSnapshot<CPVJSONResponse>(json);
    if (!snapshot)
        return;
    game_data = std::move(snapshot);
    // While betting is closed a snapshot only refreshes game_data. The reconnect flag also stays
    // raised until a snapshot arrives with betting open.
    if (!betting)
        return;
    const CPVGameData& round = game_data->game_data.first();
    if (reconnected_) {
        reconnected_ = false;
        GameEnded = false;
        // The same round shows the stakes that the server holds; a new one starts from none.
        if (Configuration::getcpid() == round.id)
            refill(*game_data);
        else
            areas.zero(true);
    }
    // Saved only after the comparison above, which needs the id of the round seen before the
    // break; saved earlier, the two would always be equal.
    Configuration::getcpid.set(round.id);
    // Status "1" closes the round. GameEnded stops a repeated closing snapshot from starting win
    // again, even if a tick has reopened betting during the highlight.
    if (round.status == "1" && !GameEnded) {
        betShown = false;
        GameEnded = true;
        betting = false;
        ending_ = win(round);
    }
}

void CPV_Socket_Manager::refill(const CPVJSONResponse& snapshot) {
    // Pairs each area's code with its member of the snapshot; Big and Small are the codes 15 and
    // 16.
    const QList<std::pair<QString, int>> stakes = {
        {"0", snapshot.my_bet_0},   {"1", snapshot.my_bet_1},    {"2", snapshot.my_bet_2},
        {"3", snapshot.my_bet_3},   {"4", snapshot.my_bet_4},    {"5", snapshot.my_bet_5},
        {"6", snapshot.my_bet_6},   {"7", snapshot.my_bet_7},    {"8", snapshot.my_bet_8},
        {"9", snapshot.my_bet_9},   {"10", snapshot.my_bet_10},  {"11", snapshot.my_bet_11},
        {"12", snapshot.my_bet_12}, {"15", snapshot.my_bet_big}, {"16", snapshot.my_bet_small},
    };
    // The markers are emptied first because addOwn adds: a stake of 50 already shown would
    // otherwise become 100. Below, a negative amount counts as 0. The keys come from roundKey,
    // which already reads this snapshot because the caller stored it in game_data first.
    areas.zero(true);
    for (const auto& [code, amount] : stakes)
        areas.addOwn(areas.indexOf(code), std::max(0, amount));
    // A Big or Small stake that the server holds rules out the other for the rest of the round.
    if (snapshot.my_bet_big > 0)
        bigbutton = roundKey();
    if (snapshot.my_bet_small > 0)
        smallbutton = roundKey();
}

void CPV_Socket_Manager::bet(const QString& code) {
    if (!betting) {
        CommonUtil::ShowToast("Please wait for the round to start");
        return;
    }
    // An empty title marks a code that belongs to no area, so nothing is opened for it.
    const QString title = ColourRules::joinTitle(code);
    if (title.isEmpty()) {
        Log::warning("Skipped a bet on no area: " + code);
        return;
    }
    BetPopUpBetText = title;
    bettype = code;
    // The fields hold round keys and not flags, so a Big bet from an earlier round does not block
    // Small now.
    if (bigbutton == roundKey() && code == "16") {
        Log::info("RES_Check + Bet Placing on smallbutton");
        betShown = false;
        CommonUtil::ShowToast("You cannot place the bet on Small");
    } else if (smallbutton == roundKey() && code == "15") {
        Log::info("RES_Check + Bet Placing on bigbutton");
        betShown = false;
        CommonUtil::ShowToast("You cannot place the bet on Big");
    } else {
        Log::info("RES_Check + Bet Placing");
        showContract();
        betShown = true;
    }
}

void CPV_Socket_Manager::placebet() {
    if (!betting) {
        CommonUtil::ShowToast("Please wait for the round to start");
        return;
    }
    // Checked again although bet has done so, because the pop-up can stay open while a refill
    // after a reconnect sets the lock of the opposite size.
    if (bigbutton == roundKey() && bettype == "16") {
        betShown = false;
        pictureToast("You cannot place the bet as you have already place the bet on Big");
        return;
    }
    if (smallbutton == roundKey() && bettype == "15") {
        betShown = false;
        pictureToast("You cannot place the bet as you have already place the bet on Small");
        return;
    }
    // The contract is 0 until an amount or a multiplier is chosen, and again when minus brings the
    // multiplier down to 0.
    if (betamount_ <= 0) {
        CommonUtil::ShowToast("Please Select Amount");
        return;
    }
    if (!game_data || areas.indexOf(bettype) < 0) {
        Log::warning("Skipped a bet without a round: " + bettype);
        return;
    }
    // Not assigned to a Routine member, where the next bet would drop one that is still waiting
    // for its reply.
    start(PutBetAsync(bettype, betamount_, game_data->game_data.first().id, gamemode));
}

void CPV_Socket_Manager::pictureToast(const QString& text) {
    toastText = text;
    toastShown = true;
    // Holding the subscription in a member lets a second toast replace the first one's timer, so
    // the newer text gets its full two seconds.
    toastHide_ = Clock::game().after(2s, [this] { toastShown = false; });
}

// Keeps its own code, amount, round and period, so that a reply is credited where its bet was placed.
Task<> CPV_Socket_Manager::PutBetAsync(QString code, int amount, QString roundId, int mode) {
    // The mode must have a period. The starting mode 0 has one, and changetime refuses a mode
    // without one.
    const Period placed = *Periods::of(mode);
    const QString key = QString::number(mode) + ":" + roundId;
    Log::info("RES_value " + QString::number(amount) + " PutBet user_id " + Configuration::GetId() +
              " game_id " + roundId + " bet " + code + " amount " + QString::number(amount));
    // The lock is taken before the request leaves, so the opposite size is refused while the reply
    // is still on its way.
    if (code == "16")
        smallbutton = key;
    if (code == "15")
        bigbutton = key;
    // Clears a lock only if it still holds this bet's key. If a Big bet of "1:812" fails after one
    // of "1:813" was sent, the newer lock stays.
    const auto release = [&] {
        if (code == "16" && smallbutton == key)
            smallbutton.clear();
        if (code == "15" && bigbutton == key)
            bigbutton.clear();
    };
    const auto reply = co_await attempt(APIManager::Instance->PostRaw<CPTPutBetResponse>(
        liveTable("api/" + placed.family + "/place_bet"),
        Configuration::player({{"game_id", roundId}, {"bet", code}, {"amount", QString::number(amount)}})));
    // Without a reply the pop-up stays open, so the player can confirm again; a reply of either
    // kind closes it below.
    if (!reply) {
        release();
        co_return;
    }
    Log::info(QString("Message::%1Code::%2").arg(reply->message).arg(reply->code));
    betShown = false;
    if (reply->code != Success) {
        release();
        CommonUtil::ShowToast(reply->message);
        co_return;
    }
    audio().PlayCoinDrop();
    // A late reply must not mark a stake on another round or period. The wallet below is updated
    // in any case, since it belongs to the player and not to the round.
    if (mode == gamemode && roundKey() == key)
        areas.addOwn(areas.indexOf(code), amount);
    if (const auto wallet = parseNumber(reply->wallet)) {
        // Stored before it is shown, because showWallet reads the stored value.
        Configuration::storeWallet(fixedText(*wallet));
        showWallet(WalletForm::Short);
    }
}

void CPV_Socket_Manager::showContract() {
    betamountpaneltext = "Total contract money is: " + QString::number(betamount_);
}

void CPV_Socket_Manager::selectamount(int index) {
    if (index < 0 || index >= int(amountButtons.size()))
        return;
    // Takes over the multiplier text first, still measured against the previous unit amount. If it
    // is refused, the last valid multiplier stays and the text is rewritten from it below.
    OnChangeText(multiplierText);
    InitialAmt = amountButtons[index];
    // A multiplier that fitted the old unit may not fit the new one: 3000000 with unit 1000 would
    // exceed 2147483647, so it falls back to 1 and the contract is 1000. The product is formed in
    // 64 bits so that the test itself cannot overflow.
    if (qint64(InitialAmt) * MultiPlayerAmout > largestContract)
        MultiPlayerAmout = 1;
    betamount_ = InitialAmt * MultiPlayerAmout;
    multiplierText = QString::number(MultiPlayerAmout);
    selectedAmount = index;
    showContract();
}

void CPV_Socket_Manager::plus() {
    if (qint64(InitialAmt) * (MultiPlayerAmout + 1) > largestContract)
        return;
    MultiPlayerAmout += 1;
    betamount_ = InitialAmt * MultiPlayerAmout;
    showContract();
    multiplierText = QString::number(MultiPlayerAmout);
}

void CPV_Socket_Manager::minus() {
    // A multiplier of 1 can still go down to 0, which makes the contract 0; placebet then asks for
    // an amount.
    if (MultiPlayerAmout < 1) {
        Log::info("you don;t have coins");
        return;
    }
    MultiPlayerAmout -= 1;
    betamount_ = InitialAmt * MultiPlayerAmout;
    showContract();
    multiplierText = QString::number(MultiPlayerAmout);
}

void CPV_Socket_Manager::OnChangeText(const QString& text) {
    // A multiplier below 0, or one whose contract would not fit, changes nothing.
    const auto value = parseInt(text);
    // With unit 1000 the largest multiplier accepted is 2147483, since one more gives 2147484000.
    // A 0 is accepted and makes the contract 0.
    if (!value || *value < 0 || qint64(InitialAmt) * *value > largestContract)
        return;
    MultiPlayerAmout = *value;
    betamount_ = InitialAmt * MultiPlayerAmout;
    multiplierText = text;
    showContract();
}

// Takes the closing snapshot by value: the next round's snapshots arrive while the highlight shows.
Task<> CPV_Socket_Manager::win(CPVGameData round) {
    // Remembered before the pause, because the player can switch periods while the highlight
    // shows.
    const int mode = gamemode;
    Log::info("RES_Check + winning " + round.winning);
    audio().PlayHighlightWinSound();
    highlighted = ColourRules::number(round.winning);
    // A result that is no drawn number lights no area, but the rest of the sequence still runs.
    if (highlighted >= 0)
        areas.light({areas.indexOf(round.winning)});
    co_await delay(3s);
    highlighted = -1;
    areas.light({});
    waiting = true;
    GameEnded = false;
    // Asks in the period where the round was played, even if another one is now shown. Neither
    // this nor the wallet request is awaited, so the table is cleared at once.
    result_ = GetResult(round, *Periods::of(mode));
    wallet_ = updatedataAsync();
    // After a switch the markers and the list belong to another period and must be left alone.
    if (mode == gamemode) {
        areas.zero(true);
        bigbutton.clear();
        smallbutton.clear();
        histories.reload();
    }
}

Task<> CPV_Socket_Manager::GetResult(CPVGameData round, Period played) {
    Log::info("RES_Check + API-Call + VCP Result " + round.id);
    const auto reply = co_await attempt(APIManager::Instance->Post<VCPBetResult>(
        liveTable("api/" + played.family + "/get_result"), Configuration::player({{"game_id", round.id}})));
    if (!reply) {
        Log::info("RES_Check + Result + " + reply.error);
    } else {
        Log::info("Res_Value + Result: " + reply->message);
        const Verdict verdict = Verdict::of(*reply, Verdict::Settled::AlwaysLost);
        // A verdict of Nothing leaves the pop-up and the sounds out.
        if (verdict.kind != Verdict::Nothing) {
            // The ball's picture is named by the number: none for a number that is no ball.
            const int drawn = ColourRules::number(round.winning);
            resultNumber = drawn >= 0 ? QString::number(drawn) : QString();
            resultColour = ColourRules::colourName(round.winning);
            resultSize = ColourRules::size(round.winning);
            winAmount = floatText(reply->win_amount);
            periodText = "Period: " + played.name + " " + round.id;
            if (verdict.kind == Verdict::Won)
                audio().PlayWinSound();
            else
                audio().PlayLoseSound();
            CommonUtil::ShowToast(verdict.toast);
            // Assigning popup_ drops an earlier countdown that is still running, which would
            // otherwise close this pop-up too soon.
            popup_ = showVerdict(verdict.kind == Verdict::Won ? 1 : 2);
        }
    }
    // Reached with or without a reply, so the strip is reloaded after the round in either case.
    histories.loadFive();
}

// Counts 3, 2, 1 with one second each and then hides the pop-up. Closing it by hand does not stop
// the count, which then only sets 0 once more.
Task<> CPV_Socket_Manager::showVerdict(int kind) {
    verdict = kind;
    for (int sec = 3; sec > 0; --sec) {
        autoclose = "AutoClose in " + QString::number(sec) + " Seconds";
        co_await delay(1s);
    }
    verdict = 0;
}

Task<> CPV_Socket_Manager::updatedataAsync() {
    Log::info("RES_Check + API-Call + profile");
    const auto reply = co_await APIManager::Instance->Post<newLogInOutputs>(
        Configuration::profile, {{"fcm", ""},
                                 {"app_version", "1"},
                                 {"user_id", Configuration::GetId()},
                                 {"token", Configuration::GetToken()}});
    // The list is tested as well as the code, because its first entry is read below.
    if (reply.code != Success || reply.user_data.isEmpty())
        co_return;
    const QString before = Configuration::GetWallet();
    Configuration::storeWallet(reply.user_data.first().wallet);
    Log::info("RES_Check + New Amount " + before + " " + Configuration::GetWallet());
    showWallet();
}

void CPV_Socket_Manager::changetime(int mode) {
    // The period already shown, or a tab without a period, changes nothing.
    if (mode == gamemode || !Periods::of(mode))
        return;
    Log::info("RES_Check + Checked + " + QString::number(mode));
    betting = false;
    timertext = "00:00";
    waiting = true;
    betShown = false;
    fiveShown = false;
    GameEnded = false;
    reconnected_ = false;
    areas.zero(true);
    // Must change before connectPeriod and the two loads, which all find their room or address
    // through it. The Big and Small locks are kept: their keys carry the mode, so they do not
    // match in another period but match again on a return within the same round.
    gamemode = mode;
    gametimetext = QString();
    // Drops the old room's round, so ticks of the new room are skipped and no bet can be sent
    // until its first snapshot arrives.
    game_data.reset();
    connectPeriod();
    histories.reload();
    histories.loadFive();
}

void CPV_Socket_Manager::RequestGameStateUpdate() {
    Log::info("RES_Check + resume");
    if (connection_)
        connection_->reopen();
    histories.reload();
    histories.loadFive();
    // Makes the next snapshot taken with betting open compare its round with the saved one and set
    // the markers again, since stakes may have changed during the absence.
    reconnected_ = true;
}

void CPV_Socket_Manager::LeaveGame() {
    // The link goes first, so that no event can start a new routine after stopRoutines has ended
    // the running ones.
    connection_.reset();
    stopRoutines();
    Device::Instance->setOrientation(Device::Orientation::Landscape);
    SceneLoader::Instance->LoadDynamicScene("HomePage.trelo");
}

void CPV_Socket_Manager::openWallet(const char* page) {
    Preferences::Instance->set(page, "true");
    // Written out before the scene changes, so the mark is already stored when the next scene
    // starts.
    Preferences::Instance->flush();
    connection_.reset();
    stopRoutines();
    Device::Instance->setOrientation(Device::Orientation::Landscape);
    Scenes::Instance->load("OPTHomePage");
}
