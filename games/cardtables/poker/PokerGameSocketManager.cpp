/*
 * Plays one poker table from socket events and pulled statuses. Connecting joins a table, and each
 * "trigger" event pulls a full status that `apply` draws: seats first, then either the countdown
 * to a hand or the hand itself with its middle cards, hand type, turn and winner. The player's own
 * seat is row 0, and `timers_` runs parallel to `seats`. `gamestart_`, `isstarted_` and
 * `gameended_` carry the phase of the hand from one status to the next until resetTable clears
 * them. Moves send the rank and value of the last evaluation.
 */
#include "games/cardtables/poker/PokerGameSocketManager.h"

#include "core/AudioManager.h"
#include "core/CommonUtil.h"
#include "core/ImageUtil.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/net/Http.h"
#include "games/cardtables/HandTypes.h"
#include "uikit/navigation/GameSelection.h"
#include "uikit/sound/SoundMaster.h"

using namespace Configuration;

namespace {
constexpr int mostSeats = 9;
constexpr StoredText PokerDataTablePerClick{"PokerDataTablePerClick"};

void play(const QString& clip) {
    if (SoundMaster::Instance)
        SoundMaster::Instance->PlayClip(0s, false, ":/art/TeenPatti/" + clip);
}
} // namespace

PokerGameSocketManager::PokerGameSocketManager(QObject* parent)
    : Behaviour(parent), link_("/poker", api("poker/status"), TableLink::Reconnection::On) {
    // Five blank places stand for the unopened cards; openMiddle counts the filled ones and writes
    // by index, so the list must keep this length.
    middlecards = QStringList(5);
}

PokerGameSocketManager::~PokerGameSocketManager() = default;

void PokerGameSocketManager::Start() {
    // The player's own row is there before any reply, with its timer at the same index, so the
    // screen is not empty while the link opens.
    seats.reset(
        {PokerSeatRow{.userId = GetId(), .name = GetName(), .wallet = CommonUtil::GetFormattedWallet()}});
    timers_.push_back(std::make_unique<PokerChaalSlider>());
    timers_[0]->id = GetId();
    timers_[0]->onChanged([this] { refreshBar(0); });
    start([](PokerGameSocketManager* table) -> Task<> {
        const QImage picture = co_await ImageUtil::Instance->portrait(GetProfilePic());
        if (!picture.isNull() && table->seats.size() > 0)
            table->seats.edit(0, [&](PokerSeatRow& seat) { seat.image = picture; });
    }(this));

    link_.on<PokerJoinTableResponse>("table-users", [this](PokerJoinTableResponse reply) { joined(reply); });
    for (const char* event : {"start-game", "chaal", "pack-game"})
        link_.on(event,
                 [event](const QString& text) { Log::info(QString("RES_Check + ") + event + ' ' + text); });
    // Any text but "call_status" is the id of the game; "call_status" only asks for a fresh status
    // and keeps the id. Both lead to a pull.
    link_.on("trigger", [this](const QString& text) {
        if (text != "call_status")
            gameID_ = text;
        pulling_ = pull();
    });
    link_.on("poker_timer", [this](const QString& text) { timerTick(text); });
    link_.on<PokerLeaveTableResponse>("leave-table", [this](PokerLeaveTableResponse reply) {
        Log::info("Res_Check onleavetable :" + reply.message);
        if (reply.code == 200)
            later_ = Clock::game().after(0.3s, [this] { home(); });
    });
    // A lost link comes back by itself (the link logs both ends) and joins again; the server's next
    // trigger redraws the table. A start request lost with the link is asked for again by the countdown
    // of the next status.
    connect(&link_, &TableLink::connected, this, [this] {
        Log::info("Res_Check + Connected + ");
        // The exchange reads and clears the flag in one step. Only when no hand has been seen to
        // begin does `gamestart_` go back, which sends the next status down the countdown path
        // again.
        if (std::exchange(startLost_, false) && !isstarted_)
            gamestart_ = false;
        blind_ = PokerDataTablePerClick();
        link_.send("table-users", PokerTableData{GetId(), GetToken(), blind_});
    });
    Log::info("URL+ " + deployment().BaseSocketUrl);
    // Opened last, when the handlers for the first connection and its replies are in place.
    link_.open();
}

void PokerGameSocketManager::joined(const PokerJoinTableResponse& reply) {
    Log::info("Res_Check on table-users Json :" + QString::number(reply.code) + " " + reply.message);
    if (reply.code == 406) {
        CommonUtil::ShowToast(reply.message);
        later_ = Clock::game().after(3s, [this] { home(); });
        return;
    }
    if (reply.table_data.isEmpty()) {
        Log::warning("RES_Check + table-users without a table: " + reply.message);
        return;
    }
    const QString table = reply.table_data.first().poker_table_id;
    // An empty `TableID_` means the first join, where there is nothing to reset. Rejoining the
    // same table keeps the hand on screen.
    if (!TableID_.isEmpty() && table != TableID_) {
        // Seated at another table while the link was down: the next status counts down to a hand there.
        Log::info("RES_Check + joined table " + table + " in place of the last");
        // Both routines stop before the reset: the ending would otherwise clear the new table
        // later, and the countdown would send a start for it too early.
        counting_.stop();
        ending_.stop();
        resetTable();
        // Without this the next pull could ask for the old game at the new table.
        gameID_.clear();
    }
    TableID_ = table;
}

void PokerGameSocketManager::timerTick(const QString& text) {
    Log::info("RES_Check + socket timer Json :" + text);
    const auto seconds = parseInt(text);
    if (!seconds) {
        Log::warning("RES_Check + skipped a timer that is no number: " + text);
        return;
    }
    // Kept as well as passed on, because `turn` starts the next player's timer from the last
    // number received.
    chaaltimer_ = *seconds;
    for (const auto& timer : timers_)
        timer->update(*seconds);
}

// The status

Task<> PokerGameSocketManager::pull() {
    HttpRequest request{
        .kind = HttpRequest::Kind::Form,
        .url = api("poker/status"),
        .headers = {{"Token", deployment().TokenLoginHeader}},
        .form = {
            {"user_id", GetId()}, {"poker_table_id", TableID_}, {"game_id", gameID_}, {"token", GetToken()}}};
    const HttpResponse response = co_await Http::Instance->fetch(std::move(request));
    // A failed pull leaves the table as it was drawn last; the next trigger pulls again.
    if (!response.ok()) {
        Log::error("Error: " + (response.error.isEmpty() ? response.statusText : response.error));
        co_return;
    }
    Log::info("RES_Value + CallStatus: " + QString::fromUtf8(response.body.left(400)));
    apply(response.body);
}

// A status that can't be read or lists no users is dropped whole, so `gamedata_` keeps the last
// good one. Seats are settled before anything else, since the later steps look players up by row
// and a player who is no longer seated is sent home.
void PokerGameSocketManager::apply(const QByteArray& body) {
    auto read = json::read<PokerGameData>(body);
    if (!read || read->table_users.isEmpty()) {
        Log::error("RES_Check + skipped a malformed status: " + QString::fromUtf8(body.left(200)));
        return;
    }
    const PokerGameData& status = gamedata_ = std::move(*read);
    if (!seat(status))
        return;
    // Until the countdown has run, a status only updates the seats and decides between counting
    // down and waiting for a second player.
    if (!gamestart_) {
        if (seatedCount() > 1) {
            // One countdown at a time; a status during it changes nothing.
            if (!counting_.running())
                counting_ = countdown();
        } else {
            waitingtext = true;
        }
        return;
    }
    // Runs once per hand, at the first status after the countdown. A status of 2 marks a hand that
    // is over, so it deals nothing.
    if (!isstarted_ && status.game_status != 2) {
        waittext = "";
        isstarted_ = true;
        for (int at = 0; at < seats.size(); ++at)
            seats.edit(at, [](PokerSeatRow& row) { row.dealt = !row.userId.isEmpty(); });
        play("deal.wav");
        emit dealt();
    }
    totalbet = true;
    openMiddle(status);
    evaluate(status);
    potText = "Total Bet: " + status.game_amount;
    if (!status.cards.isEmpty())
        mycards = {cardhands::normalised(status.cards.first().card1),
                   cardhands::normalised(status.cards.first().card2)};
    turn(status);
    // Several statuses can report the same finished hand; the flag lets only the first start the
    // ending.
    if (status.game_status == 2 && !gameended_) {
        gameended_ = true;
        ending_ = showWinner(status);
    }
}

bool PokerGameSocketManager::seat(const PokerGameData& status) {
    const QString me = GetId();
    QList<PokerGameDataTableUser> active;
    // Entries with id "0" or without a user are empty seats and take no row.
    for (const PokerGameDataTableUser& user : status.table_users)
        if (user.id != "0" && !user.user_id.isEmpty())
            active += user;
    const auto own = std::ranges::find(active, me, &PokerGameDataTableUser::user_id);
    if (own == active.end()) {
        Log::warning("RES_Check + the player is not at the table");
        home();
        return false;
    }
    Log::info("Res_Check showTableUsers");
    // Brings the player to the front and keeps the others in order: A, B, me, D becomes me, A, B,
    // D. Cutting to nine seats comes afterwards, so it can't remove the player's own.
    std::rotate(active.begin(), own, own + 1);
    active.resize(std::min<qsizetype>(active.size(), mostSeats));

    QList<PokerSeatRow> rows;
    for (const PokerGameDataTableUser& user : std::as_const(active)) {
        // The old row is found by user, not by place, so picture, shown cards and the dealt mark
        // follow a player whose row moves when someone leaves.
        const int was = seatOf(user.user_id);
        PokerSeatRow row = was >= 0 ? seats[was] : PokerSeatRow{};
        row.userId = user.user_id;
        row.name = user.name;
        row.bot = user.user_type == "1";
        row.wallet = CommonUtil::GetFormattedWallet(user.wallet);
        if (row.image.isNull())
            row.image = pictures_.value(user.profile_pic);
        const auto player =
            std::ranges::find(status.game_users, user.user_id, &PokerGameDataGameUser::user_id);
        // Before the hand starts the bet stays blank, even if the status still carries amounts
        // from the last game.
        row.amount = player != status.game_users.end() && gamestart_ ? player->total_amount : QString();
        row.packed = player != status.game_users.end() && player->packed == "1";
        rows += row;
        if (!user.profile_pic.isEmpty() && !pictures_.contains(user.profile_pic) && user.user_id != me) {
            // The empty entry marks the picture as asked for, so the statuses that arrive while it
            // loads don't fetch it again. A failed load leaves it empty and is not repeated.
            pictures_.insert(user.profile_pic, {});
            fetching_.emplace_back([](PokerGameSocketManager* table, QString file, QString id) -> Task<> {
                const QImage picture = co_await ImageUtil::Instance->portrait(file);
                table->pictures_.insert(file, picture);
                // The seat is looked up again after the wait, as the player may have moved or
                // left. Row 0 is excluded because Start loads the player's own picture.
                const int at = table->seatOf(id);
                if (at > 0 && !picture.isNull())
                    table->seats.edit(at, [&](PokerSeatRow& seat) { seat.image = picture; });
            }(this, user.profile_pic, user.user_id));
        }
    }
    // Timers are added but not removed, so there may be more of them than rows. Each callback
    // holds its index by value, which stays right because the places never shift.
    while (timers_.size() < static_cast<size_t>(rows.size())) {
        const int at = static_cast<int>(timers_.size());
        timers_.push_back(std::make_unique<PokerChaalSlider>());
        timers_.back()->onChanged([this, at] { refreshBar(at); });
    }
    for (size_t at = 0; at < timers_.size(); ++at) {
        const QString id = at < static_cast<size_t>(rows.size()) ? rows[at].userId : QString();
        // A timer whose place has a new occupant is reset, so the newcomer does not take over a
        // running bar. Places beyond the rows get an empty id.
        if (timers_[at]->id != id)
            timers_[at]->reset();
        timers_[at]->id = id;
    }
    // The rows go in first; refreshBar then writes the timer state into them, replacing what was
    // copied from the old rows.
    seats.refresh(rows);
    for (int at = 0; at < seats.size(); ++at)
        refreshBar(at);
    return true;
}

void PokerGameSocketManager::openMiddle(const PokerGameData& status) {
    // Newest first: put them in the order they were dealt.
    QStringList dealtOrder;
    for (auto row = status.middle_card.crbegin(); row != status.middle_card.crend(); ++row)
        dealtOrder += cardhands::normalised(row->card);
    QStringList places = middlecards;
    const int open =
        static_cast<int>(std::ranges::count_if(places, [](const QString& c) { return !c.isEmpty(); }));
    const int count = std::min<int>(dealtOrder.size(), 5);
    // Only further cards go on. With three open and four in the status, place 3 alone opens and
    // the signal carries 3 and 3; a repeated status makes neither sound nor signal.
    if (count <= open)
        return;
    // Every place not yet open opens, also when a player joins at the turn or the river.
    for (int at = open; at < count; ++at)
        places[at] = dealtOrder[at];
    middlecards = places;
    play("deal.wav");
    emit middleOpened(open, count - 1);
}

// Ranks the two own cards together with the open middle cards, so the hand has two cards at first
// and up to seven at the river. If one code can't be read, the label and the rank and value that
// moves send stay as they were.
void PokerGameSocketManager::evaluate(const PokerGameData& status) {
    if (status.cards.isEmpty())
        return;
    QStringList codes{status.cards.first().card1, status.cards.first().card2};
    for (const PokerMiddleCard& row : status.middle_card)
        codes += row.card;
    const auto cards = cardhands::readCards(codes);
    if (!cards) {
        Log::warning("RES_Check + no hand type for " + codes.join(' '));
        return;
    }
    const cardhands::PokerHand hand = cardhands::Evaluatecard(*cards);
    role_ = hand.rule;
    value_ = hand.value;
    typetext = hand.label;
}

void PokerGameSocketManager::turn(const PokerGameData& status) {
    const QString me = GetId();
    const bool playing = status.game_status != 2;
    // Every timer is told, not just the new one, so the previous player's stops. The test for an
    // empty id keeps unused timers from matching a status that names nobody.
    for (size_t at = 0; at < timers_.size(); ++at)
        timers_[at]->setTurn(playing && !timers_[at]->id.isEmpty() && timers_[at]->id == status.chaal,
                             chaaltimer_);
    if (seatOf(status.chaal) >= 0) {
        calltext = "CALL " + QString::number(status.table_amount);
        // A raise offers twice the game amount: 150 in the status makes a raise of 300. An
        // unreadable amount counts as 0.
        raiseAmount_ = 2 * parseNumber(status.game_amount).value_or(0);
        raisetext = "RAISE " + floatText(raiseAmount_);
        Log::info("RES_Check + doubleamount + " + floatText(raiseAmount_));
    }
    const bool mine = playing && status.chaal == me;
    // `check` chooses between the two panels, so at most one is up, and neither is when it is
    // another player's turn or the hand is over.
    buttonspanel = mine && status.check == 0;
    buttonspanelcheck = mine && status.check == 1;
}

// Takes seven seconds in all: two of waiting, then five steps of one second. It asks for the hand
// itself at the end.
Task<> PokerGameSocketManager::countdown() {
    co_await delay(2s);
    waitingtext = false;
    for (int left = 5; left > 0; --left) {
        waittext = QString::number(left);
        co_await delay(1s);
    }
    waittext = "";
    // Set before the server answers, so the next status is already drawn as part of a hand.
    gamestart_ = true;
    // The socket drops what is sent while the link is down.
    startLost_ = !link_.isConnected();
    link_.send("start-game", PokerStartGame{GetId(), GetToken(), blind_, TableID_});
    Log::info("RES_CHECK + Emit-start-game");
}

// Takes the status by value: the next pull overwrites `gamedata_`, perhaps during the wait below.
Task<> PokerGameSocketManager::showWinner(PokerGameData status) {
    Log::info("ShowWinner::" + status.winner_user_id);
    buttonspanel = false;
    buttonspanelcheck = false;
    for (const PokerGameDataGameUser& user : std::as_const(status.game_users)) {
        // Cards are turned up only for players still seated whose cards the status reveals.
        if (const int at = seatOf(user.user_id); at >= 0 && !user.card1.isEmpty())
            seats.edit(at, [&](PokerSeatRow& row) {
                row.cards = {cardhands::normalised(user.card1), cardhands::normalised(user.card2)};
            });
    }
    if (const int at = seatOf(status.winner_user_id); at >= 0) {
        seats.edit(at, [](PokerSeatRow& row) { row.winner = true; });
        emit coinsWon(at);
        if (at == 0)
            AudioManager::Instance->PlayWinSound();
        else
            AudioManager::Instance->PlayLoseSound();
    }
    // Leaves the cards and the winner in view for two seconds before the table is cleared and the
    // next countdown or the wait begins.
    co_await delay(2s);
    resetTable();
    if (seatedCount() > 1)
        counting_ = countdown();
    else
        waitingtext = true;
}

// Clears what belongs to one hand and returns to the phase before the countdown. Players, names,
// wallets and pictures stay, as do the table and game ids.
void PokerGameSocketManager::resetTable() {
    typetext = "";
    gamestart_ = false;
    gameended_ = false;
    isstarted_ = false;
    totalbet = false;
    mycards = QStringList();
    middlecards = QStringList(5);
    for (const auto& timer : timers_)
        timer->reset();
    for (int at = 0; at < seats.size(); ++at)
        seats.edit(at, [](PokerSeatRow& row) {
            row.cards.clear();
            row.dealt = false;
            row.winner = false;
            row.packed = false;
            row.amount.clear();
        });
}

// The moves

void PokerGameSocketManager::chaal(const QString& type, const QString& amount) {
    // Rank and value come from the last status that could be evaluated; only the kind of move and
    // its amount vary with the caller.
    link_.send("chaal", PokerUserChaalData{GetId(), "0", GetToken(), QString::number(role_),
                                           QString::number(value_), gameID_, type, amount, ""});
    Log::info("RES_CHECK + Emit-Chaal");
    // The timer and both panels go at once, without waiting for the server, so the same turn does
    // not offer a second move. A later status that names the player brings them back.
    if (!timers_.empty())
        timers_[0]->setTurn(false, 0);
    buttonspanel = false;
    buttonspanelcheck = false;
}

void PokerGameSocketManager::Raise() {
    chaal("3", floatText(raiseAmount_));
}

void PokerGameSocketManager::SliderRaise(double percent) {
    const QString total =
        gamedata_.game_users.isEmpty() ? QString() : gamedata_.game_users.first().total_amount;
    Log::info("RES_Check + table amount + " + total);
    // Adds the percentage to the total of the first listed player: 50 on 200 gives 300. With no
    // players or an unreadable total the result is 0.
    slideramount_ = (percent / 100 + 1) * parseNumber(total).value_or(0);
    slidertext = fixedText(slideramount_, 2);
}

void PokerGameSocketManager::SliderRaiseButton() {
    // Sends the amount worked out at the last slider movement, under the same type "3" as the
    // plain raise.
    chaal("3", floatText(slideramount_));
}

void PokerGameSocketManager::Emit_Pack() {
    link_.send("pack-game", PokerPackData{GetId(), GetToken(), "0"});
    if (!timers_.empty())
        timers_[0]->setTurn(false, 0);
    buttonspanel = false;
    buttonspanelcheck = false;
}

void PokerGameSocketManager::CALL_Leave_table() {
    // Without a link no "leave-table" reply could come, so the player goes home directly. With
    // one, the handler set in Start does it once the server answers 200.
    if (!link_.isConnected()) {
        home();
        return;
    }
    Log::info("RES_Check + Emit-Leave-table :");
    link_.send("leave-table", PokerTableData{GetId(), GetToken(), ""});
}

void PokerGameSocketManager::home() {
    // A refused join, a lost seat and a leave reply can all lead here, even one after another; the
    // flag lets the scene change happen once.
    if (std::exchange(wentHome_, true))
        return;
    stopRoutines();
    pulling_.stop();
    counting_.stop();
    ending_.stop();
    GameSelection::loadscene();
}

void PokerGameSocketManager::refreshBar(int at) {
    // Timers can outnumber rows, and a timer may report a change for a place that has no row now.
    if (at >= seats.size() || at >= static_cast<int>(timers_.size()))
        return;
    const PokerChaalSlider& timer = *timers_[at];
    seats.edit(at, [&](PokerSeatRow& row) {
        row.turn = timer.ischaal;
        // A value of -1 with empty seconds marks a seat whose timer is not shown.
        row.value = timer.shown ? timer.value : -1;
        row.seconds = timer.shown ? QString::number(timer.seconds) : QString();
    });
}

// Gives -1 for an unknown user and for an empty id, so callers test for 0 or more before using the
// row.
int PokerGameSocketManager::seatOf(const QString& userId) const {
    if (userId.isEmpty())
        return -1;
    for (int at = 0; at < seats.size(); ++at)
        if (seats[at].userId == userId)
            return at;
    return -1;
}

// Counts the player too, so "more than one" means at least one opponent. Empty seats were already
// left out when the rows were built.
int PokerGameSocketManager::seatedCount() const {
    return seats.size();
}
