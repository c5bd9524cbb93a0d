/*
 * Runs the player's seat at a five-seat Teen Patti table from socket events and full status
 * snapshots. A trigger leads to pull(), and apply() then works through the snapshot in a fixed
 * order: seats, buttons, coins, deal, end of game, turn and own cards. The flags startinganim_ and
 * gameover_, with dealtGame_ and endedGame_, keep repeated snapshots from dealing or ending a game
 * twice. After a game, endGame() passes to restart(), which asks for the next one. The ways out
 * meet in goHome(), which acts once.
 */
#include "games/cardtables/teenpatti/TeenPattiSocketManager.h"

#include "core/AudioManager.h"
#include "core/CommonUtil.h"
#include "core/ImageUtil.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Scenes.h"
#include "engine/platform/Preferences.h"
#include "games/cardtables/HandTypes.h"
#include "uikit/navigation/GameSelection.h"
#include "uikit/sound/SoundMaster.h"

#include <QJsonObject>

using namespace Configuration;

namespace {
constexpr int seatCount = 5;
const QString emptyUser = "0";

/// One of the table's own sounds, under the app's sound switch.
void play(const QString& clip) {
    // The clip is a bare file name such as "deal.wav", joined to the table's resource folder.
    // Without a SoundMaster nothing plays.
    if (SoundMaster::Instance)
        SoundMaster::Instance->PlayClip(0s, false, ":/art/TeenPatti/" + clip);
}

QStringList codesOf(const QString& a, const QString& b, const QString& c) {
    return {cardhands::normalised(a), cardhands::normalised(b), cardhands::normalised(c)};
}

// A row with seen "0" and plus "1" reads "Blind 2x"; one with seen "1" and plus "0" reads "Chaal".
QString moveName(const TPGameLog& row) {
    const bool blind = row.seen == "0";
    const bool doubled = row.plus == "1";
    return QString(blind ? "Blind" : "Chaal") + (doubled ? " 2x" : "");
}
} // namespace

TeenPattiSocketManager::TeenPattiSocketManager(QObject* parent)
    : Behaviour(parent), link_("/teenpatti", api("game/status"), TableLink::Reconnection::On) {}

TeenPattiSocketManager::~TeenPattiSocketManager() = default;

TPTableuserData TeenPattiSocketManager::me() const {
    return {GetId(), GetToken()};
}

void TeenPattiSocketManager::Start() {
    // Timer and seat share one index from here on, and the callback captures it by value because
    // the loop variable is gone when the callback runs.
    for (int at = 0; at < seatCount; ++at) {
        timers_.push_back(std::make_unique<ChaalSlider>());
        timers_.back()->onChanged([this, at] { refreshBar(at); });
    }
    QList<TPSeatRow> rows(seatCount);
    // Seat 0 shows the player before the server has answered; seat() keeps him there by moving his
    // entry to the front.
    rows[0] = {
        .userId = GetId(), .name = GetName(), .wallet = CommonUtil::GetFormattedWallet(), .empty = false};
    seats.reset(rows);
    timers_[0]->id = GetId();
    if (const QString table = GetTableID(); !table.isEmpty())
        tableIdText = "Table ID: " + table;
    // The table is passed as a parameter and not captured: a coroutine keeps copies of its
    // parameters, while the captures would vanish with the temporary lambda at the first wait.
    start([](TeenPattiSocketManager* table) -> Task<> {
        const QImage picture = co_await ImageUtil::Instance->portrait(GetProfilePic());
        if (!picture.isNull())
            table->seats.edit(0, [&](TPSeatRow& seat) { seat.image = picture; });
    }(this));

    link_.on<ApiResponse>("get-table", [this](ApiResponse reply) { joined(reply); });
    link_.on<TPGameResponse>("start-game", [this](TPGameResponse reply) { started(reply); });
    link_.on("trigger", [this](const QString& text) {
        // "call_status" is only a prompt to fetch; other text is the game's id, which the status
        // request carries.
        if (text != "call_status")
            gameID_ = text;
        pulling_ = pull();
    });
    link_.on("chaal", [this](const QString& text) { chaalReply(text); });
    link_.on("see-card", [this](const QString&) { pulling_ = pull(); });
    // Lets actionButtons() open the side show question again for the next request.
    link_.on("slide-show", [this](const QString&) { slideShowBool_ = false; });
    for (const char* event : {"pack-game", "do-slide-show", "show-game"})
        link_.on(event,
                 [event](const QString& text) { Log::info(QString("RES_Check + ") + event + ' ' + text); });
    link_.on("timer", [this](const QString& text) { timerTick(text); });
    link_.on("leave-table", [this](const QString&) { goHome(); });
    // After a lost link the client connects again by itself, and this joins the table again; the
    // server's next trigger then redraws the whole table. Moves made while the link was down were
    // dropped by the socket and are not sent again.
    connect(&link_, &TableLink::connected, this, [this] {
        Reconn_Canvas = false;
        link_.send("get-table", TPTableData{GetId(), GetToken(), Gettpboot()});
    });
    connect(&link_, &TableLink::disconnected, this, [this] {
        Reconn_Canvas = true;
        // The reply to leave-table cannot arrive over a lost link, so a player who is already
        // leaving goes home from here.
        if (leaving)
            goHome();
    });
    // Opened last, so the handlers are in place before the first event can arrive.
    link_.open();
}

// Events

void TeenPattiSocketManager::joined(const ApiResponse& reply) {
    if (reply.code == 406) {
        Log::warning("RES_Check + get-table refused: " + reply.message);
        CommonUtil::ShowToast(reply.message);
        // The wait leaves the toast on screen for a moment before the table is left.
        leaveLater_ = Clock::game().after(1.5s, [this] { leave(); });
        return;
    }
    if (reply.table_data.isEmpty()) {
        Log::warning("RES_Check + get-table without a table: " + reply.message);
        if (!reply.message.isEmpty())
            CommonUtil::ShowToast(reply.message);
        return;
    }
    const QString table = reply.table_data.first().table_id;
    // Compared before TableID_ is overwritten; afterwards the two would always match.
    const bool sameTable = table == TableID_;
    TableID_ = table;
    tableIdText = "Table ID: " + TableID_;
    // Back at a table whose game is under way, its end asks for the next one, as ever; only a table
    // that has no game yet (or lost its request for one with the link) asks again.
    if (sameTable && (startinganim_ || ending_.running())) {
        Log::info("RES_Check + joined again during game " + gameID_);
        return;
    }
    if (!sameTable && (startinganim_ || ending_.running())) {
        // Seated at another table while the link was down: the old one's game is no longer ours.
        Log::info("RES_Check + joined table " + TableID_ + " in place of the last");
        // Both routines stop before the table is cleared. Otherwise the old ending would run on
        // into restart() and send a second start-game, and the old reveal would write its hand
        // type over the new table.
        ending_.stop();
        revealing_.stop();
        clearGame();
        canvas = false;
        showpanel = false;
        // Without this the next status request would pair the new table with the old game.
        gameID_.clear();
    }
    starting_ = startDelay();
}

Task<> TeenPattiSocketManager::startDelay() {
    // The request goes out seven seconds after joining: two with nothing shown, then five with the
    // first waiting picture. `waiting` stays on until started() has the reply.
    co_await delay(2s);
    waiting = true;
    waitimage = 0;
    co_await delay(5s);
    waitimage = -1;
    link_.send("start-game", me());
}

void TeenPattiSocketManager::started(const TPGameResponse& reply) {
    waiting = false;
    if (reply.code == 406) {
        CommonUtil::ShowToast("Insufficient Coins");
        leave();
    } else if (reply.code == 409) {
        // A 409 comes with the id of a game, which is adopted and fetched at once instead of
        // waiting for a trigger. Codes other than 406 and 409 only end the waiting notice.
        Onleavetable_ = false;
        gameID_ = QString::number(reply.game_id);
        pulling_ = pull();
    }
}

void TeenPattiSocketManager::chaalReply(const QString& text) {
    // A refused stake comes back as a reply whose code is 406; other numbers in it (a game id, an
    // amount) say nothing.
    const QJsonValue reply = json::parse(text.toUtf8());
    // Both {"code": 406} and a bare 406 count as refused, while {"code": 200, "amount": 406} does
    // not.
    const bool refused = reply.isObject() ? reply.toObject()["code"].toInt() == 406 : text.trimmed() == "406";
    if (!refused)
        return;
    CommonUtil::ShowToast("Insufficient Coins");
    leaveLater_ = Clock::game().after(2s, [this] { leave(); });
}

void TeenPattiSocketManager::timerTick(const QString& text) {
    const auto read = parseInt(text);
    if (!read) {
        Log::warning("RES_Check + skipped a timer that is no number: " + text);
        return;
    }
    const int seconds = *read;
    sockettimertext = "socket timer: " + QString::number(seconds);
    // Remembered because turn() starts a bar a second after its status and needs the latest count.
    chaaltimer_ = seconds;
    for (const auto& timer : timers_)
        timer->update(seconds);
    // Index 0 is the player, so the sound starts only in his own turn and only on the tick that
    // reads 5.
    if (timers_[0]->ischaal && seconds == 5)
        AudioManager::Instance->PlayTickingSound();
}

// The status

Task<> TeenPattiSocketManager::pull() {
    // The wait is over before anything is drawn: apply() has no wait of its own, so one status is
    // worked through before the next begins.
    const QByteArray body = co_await link_.status(TableID_, gameID_);
    apply(body);
}

void TeenPattiSocketManager::apply(const QByteArray& body) {
    auto read = json::read<TPGameResponseData>(body);
    // A status without users is dropped here, because seat() would not find the player in it and
    // would send him home.
    if (!read || read->table_users.isEmpty()) {
        Log::error("RES_Check + skipped a malformed status: " + QString::fromUtf8(body.left(200)));
        return;
    }
    Log::info("RES_Value + " + QString::fromUtf8(body.left(400)));
    // `status` refers to the stored copy, which GameSideShow() and answerSideShow() read later.
    // `read` has been moved from and must not be used below.
    const TPGameResponseData& status = TPresponseData_ = std::move(*read);
    if (!status.active_game_id.isEmpty())
        gameID_ = status.active_game_id;
    // Seating comes first since the later steps look seats up by user id. False means the player
    // is on his way home.
    if (!seat(status))
        return;
    // A game that runs while the deal shown is another's: the end of that one went by unseen, while the
    // link was down or its status failed. Its cards, badges and coins go before this one is drawn.
    if (startinganim_ && !gameover_ && status.game_status == 1 && !status.active_game_id.isEmpty() &&
        status.active_game_id != dealtGame_) {
        Log::info("RES_Check + game " + dealtGame_ + " ended unseen");
        // A reveal still waiting would otherwise put the old hand's type on the new game.
        revealing_.stop();
        clearGame();
        // clearGame() leaves the seen flag and the side show state alone, so they are reset
        // separately.
        seenbool = false;
        showcardid_.clear();
        slideShowBool_ = false;
        slideshowcanvas = false;
    }

    const TableDetail& detail = status.table_detail;
    info = "#" + status.active_game_id + "     Teen Patti    " + detail.boot_value;
    bootText = "1. Boot Value - " + detail.boot_value;
    potText = "2. Pot Value - " + detail.pot_limit;
    blindText = "3. Max Blind - " + detail.maximum_blind;
    // The deal and throwCoin() both read the first log row, so an empty log must not get past this
    // point.
    if (status.game_log.isEmpty())
        return;

    actionButtons(status);
    if (!status.game_users.isEmpty())
        redrawSeats(status);
    // Runs before the deal below, so the first status of a game throws no coin for its log row;
    // the deal only notes that row's player in moveid_.
    if (startinganim_)
        throwCoin(status);
    // The check against endedGame_ stops a late status of the finished game from dealing it again
    // after clearGame() has lowered the flags.
    if (status.game_status == 1 && !startinganim_ && status.active_game_id != endedGame_) {
        emit coinsCleared();
        startinganim_ = true;
        dealtGame_ = status.active_game_id;
        gamestart_ = true;
        moveid_ = status.game_log.first().user_id;
        play("deal.wav");
        emit dealt();
        // clearGame() raises `check` and the exchange lowers it, which gives one boot coin per
        // seat and game. `playing` was set by redrawSeats() just before.
        for (int at = 0; at < seats.size(); ++at)
            if (seats[at].playing && std::exchange(timers_[at]->check, false))
                emit bootThrown(at);
    }
    if (status.game_status == 2 && !gameover_ && status.active_game_id != endedGame_) {
        endedGame_ = status.active_game_id;
        gameover_ = true;
        // The ending gets its own copy of the status, since a pull during its waits replaces
        // TPresponseData_.
        ending_ = endGame(status);
    }
    // Once the game is over, the pot, wallets and turn stay as they are until the table is
    // cleared.
    if (gameover_)
        return;

    sideShowReveal(status);
    amounttext = status.game_amount;
    for (const TPAllUsers& user : status.all_users)
        if (const int at = seatOf(user.user_id); at >= 0)
            seats.edit(at, [&](TPSeatRow& row) { row.wallet = CommonUtil::GetFormattedWallet(user.wallet); });
    if (status.game_status == 1)
        turn(status.chaal);
    // Cards in the status mean the player has looked, so the seen buttons win over whatever
    // actionButtons() chose above.
    if (!status.cards.isEmpty()) {
        seenbool = true;
        chaalbtn = true;
        chaal2x = true;
        blindbtn = false;
        blind2x = false;
        // The cards turn over once per game: later statuses find mycards filled until clearGame()
        // empties it.
        if (mycards.value().isEmpty())
            revealing_ = revealCards(status.cards.first());
    }
}

bool TeenPattiSocketManager::seat(const TPGameResponseData& status) {
    const QString mine = GetId();
    QList<TPUserData> placement = status.table_users;
    const auto own = std::ranges::find(placement, mine, &TPUserData::user_id);
    if (own == placement.end()) {
        Log::warning("RES_Check + the player is not at the table");
        goHome();
        return false;
    }
    // Moves the player's entry to the front and keeps the order of the rest: A, B, me, C becomes
    // me, A, B, C.
    std::rotate(placement.begin(), own, own + 1);
    // Cutting to five after the move means the player himself is never cut. A shorter list is
    // filled up with empty seats in the loop.
    placement.resize(std::min<qsizetype>(placement.size(), seatCount));
    // Worked out afresh from each status: one seated user of type "1" makes it "1", and Chaal()
    // sends it as `bot`.
    user_type_ = "0";
    for (int at = 0; at < seatCount; ++at) {
        const TPUserData user = at < placement.size() ? placement[at] : TPUserData{.user_id = emptyUser};
        const bool empty = user.user_id == emptyUser || user.user_id.isEmpty();
        if (empty)
            Log::info("I am null");
        else if (user.user_type == "1")
            user_type_ = "1";
        if (empty)
            timers_[at]->reset();
        // An empty seat gets an empty id, which turn() never takes for the player on move.
        timers_[at]->id = empty ? QString() : user.user_id;
        seats.edit(at, [&](TPSeatRow& row) {
            // Must come before userId is overwritten, as it compares the old occupant with the new
            // one. Seat 0 is left out because Start() loads its portrait.
            if (row.userId != user.user_id && at > 0)
                row.image = pictures_.value(user.profile_pic);
            row.userId = empty ? QString() : user.user_id;
            row.empty = empty;
            row.name = empty ? QString() : user.name;
            row.wallet = empty ? QString() : CommonUtil::GetFormattedWallet(user.wallet);
            row.bot = user.user_type == "1";
            row.winner = !empty && !status.winner_user_id.isEmpty() &&
                         status.winner_user_id == user.user_id && status.game_status == 2;
        });
        if (!empty && at > 0 && !user.profile_pic.isEmpty() && !pictures_.contains(user.profile_pic)) {
            // The empty picture reserves the file name before the fetch starts, so later statuses
            // do not fetch it again. A fetch that yields nothing is not repeated either.
            pictures_.insert(user.profile_pic, {});
            fetching_.emplace_back([](TeenPattiSocketManager* table, QString file, QString id) -> Task<> {
                const QImage picture = co_await ImageUtil::Instance->portrait(file);
                table->pictures_.insert(file, picture);
                // The seat is looked up again after the wait, because the player may have moved or
                // left meanwhile.
                const int at = table->seatOf(id);
                if (at > 0 && !picture.isNull())
                    table->seats.edit(at, [&](TPSeatRow& row) { row.image = picture; });
            }(this, user.profile_pic, user.user_id));
        }
    }
    return true;
}

void TeenPattiSocketManager::redrawSeats(const TPGameResponseData& status) {
    for (int at = 0; at < seats.size(); ++at) {
        const auto user = std::ranges::find(status.game_users, seats[at].userId, &TPGameUser::user_id);
        // A seated player who is missing from game_users sits this game out. `user` is then the
        // end iterator, so `playing` has to guard each read of it.
        const bool playing = !seats[at].empty && user != status.game_users.end();
        seats.edit(at, [&](TPSeatRow& row) {
            row.playing = playing;
            row.packed = playing && user->packed == "1";
            if (!playing)
                row.badge = row.empty ? QString() : QString("Waiting");
            else if (row.packed)
                row.badge = "Packed";
            else if (at == 0)
                row.badge = seenbool ? QString() : user->seen == "0" ? QString("Blind") : QString("Seen");
            else
                row.badge = user->seen == "0" ? "Blind" : "Seen";
        });
    }
}

void TeenPattiSocketManager::actionButtons(const TPGameResponseData& status) {
    const auto mine = std::ranges::find(status.game_users, GetId(), &TPGameUser::user_id);
    if (mine != status.game_users.end()) {
        // A table_amount of "20" gives 20 for the plain stake and 40 for the doubled one. Text
        // that is no number keeps the previous labels.
        if (const auto stake = parseNumber(status.table_amount)) {
            amount_ = *stake;
            stakeText = floatText(*stake);
            doubleText = floatText(2 * *stake);
        } else {
            Log::warning("RES_Check + a stake that is no number: " + status.table_amount);
        }
        const bool blind = mine->seen == "0";
        blindbtn = blind;
        blind2x = blind;
        chaalbtn = !blind;
        chaal2x = !blind;
    }
    // The question is for this player only when prev_id is his own id. The flag keeps repeated
    // statuses from opening it again after he has answered.
    if (!status.slide_show.isEmpty() && !slideShowBool_ && status.slide_show.first().prev_id == GetId()) {
        slideShowBool_ = true;
        showcanvasid_ = status.slide_show.first().prev_id;
        slideshowName = status.slide_show.first().name;
        slideshowcanvas = true;
    }
    // With three players unpacked the side show is offered; when one of them packs, two remain and
    // the show button takes its place.
    const auto unpacked = std::ranges::count(status.game_users, QString("0"), &TPGameUser::packed);
    const bool showOnly = status.game_users.size() < 3 || unpacked < 3;
    show = showOnly;
    slideshow = !showOnly;
}

void TeenPattiSocketManager::throwCoin(const TPGameResponseData& status) {
    const TPGameLog& newest = status.game_log.first();
    // A status whose newest mover is already noted throws nothing, so fetching the same table
    // twice does not repeat the coin.
    if (newest.user_id == moveid_ || newest.user_id.isEmpty())
        return;
    moveid_ = newest.user_id;
    const int at = seatOf(newest.user_id);
    if (at < 0)
        return;
    AudioManager::Instance->PlayCoinDrop();
    emit coinThrown(at, newest.amount);
    // Ended badges go; one still showing keeps its routine, which hides it.
    moves_.remove_if([](const Routine& move) { return !move.running(); });
    moves_.emplace_back(showMove(at, moveName(newest)));
}

// The text is taken by value because the coroutine outlives the caller's temporary.
Task<> TeenPattiSocketManager::showMove(int at, QString move) {
    seats.edit(at, [&](TPSeatRow& row) { row.move = move; });
    co_await delay(2s);
    seats.edit(at, [](TPSeatRow& row) { row.move.clear(); });
}

void TeenPattiSocketManager::sideShowReveal(const TPGameResponseData& status) {
    if (status.slide_show_from_cards.isEmpty() || status.slide_show_to_cards.isEmpty() ||
        status.slide_show.isEmpty())
        return;
    const SlideShowCard& from = status.slide_show_from_cards.first();
    const SlideShowCard& to = status.slide_show_to_cards.first();
    const int showfrom = seatOf(from.user_id), showto = seatOf(to.user_id);
    const QString id = status.slide_show.last().id;
    // Cards are shown only when the player, at seat 0, is one of the two, and only once for each
    // side show id.
    if (showfrom < 0 || showto < 0 || id == showcardid_ || (showfrom != 0 && showto != 0))
        return;
    showcardid_ = id;
    // With this set, redrawSeats() leaves the player's own badge blank.
    seenbool = true;
    for (const auto& [at, row] : {std::pair{showfrom, from}, std::pair{showto, to}})
        seats.edit(at, [&](TPSeatRow& seat) { seat.cards = codesOf(row.card1, row.card2, row.card3); });
    AudioManager::Instance->PlayCardFlipSound();
}

void TeenPattiSocketManager::turn(const QString& chaal) {
    // The other bars stop at once, while the new one starts only after the delay below.
    for (int at = 0; at < static_cast<int>(timers_.size()); ++at)
        if (timers_[at]->id != chaal || chaal.isEmpty())
            timers_[at]->setTurn(false, 0);
    if (timers_[0]->id != chaal)
        closePanel();
    // The turn shows a moment after the status, as the coin of the last move lands.
    turnLater_ = Clock::game().after(1s, [this, chaal] {
        // Looked up when the delay ends, since the seating may have changed in that second.
        const int at = seatOf(chaal);
        if (at < 0)
            return;
        if (timers_[at]->setTurn(true, chaaltimer_) && at == 0) {
            // A panel closed less than half a second ago still has its hiding pending, which would
            // hide the panel opened here.
            panelLater_.cancel();
            canvas = true;
            play("turn.wav");
        }
    });
}

void TeenPattiSocketManager::closePanel() {
    // With the panel already hidden there is nothing to delay.
    if (!canvas)
        return;
    panelLater_ = Clock::game().after(0.5s, [this] { canvas = false; });
}

Task<> TeenPattiSocketManager::revealCards(TPCard cards) {
    mycards = codesOf(cards.card1, cards.card2, cards.card3);
    seats.edit(0, [&](TPSeatRow& row) {
        row.cards = mycards;
        row.badge.clear();
    });
    AudioManager::Instance->PlayCardFlipSound();
    // The hand type appears a moment after the cards; stopping revealing_ during this wait leaves
    // the type unwritten.
    co_await delay(1.5s);
    Log::info("RES_Check + Evaluate");
    const auto ranked = cardhands::readCards({cards.card1, cards.card2, cards.card3});
    // A hand type needs exactly three readable cards; otherwise the cards stay and the label is
    // left empty.
    if (!ranked || ranked->size() != 3) {
        Log::warning("RES_Check + no hand type for " + mycards.value().join(' '));
        co_return;
    }
    typetext = cardhands::EvaluateMyThreeCard(*ranked).label;
}

// The end of a game

Task<> TeenPattiSocketManager::endGame(TPGameResponseData status) {
    canvas = false;
    slideshowcanvas = false;
    Log::info("Winner called");
    // A turn still waiting for its second would start a bar on the finished game after the reset
    // below.
    turnLater_.cancel();
    for (const auto& timer : timers_)
        timer->reset();
    co_await delay(0.5s);
    const QString winner = status.winner_user_id;
    // Without a winner the showdown is skipped, but the waits and the restart still follow.
    if (!winner.isEmpty()) {
        const QString mine = GetId();
        myplayername = GetName();
        mycardsShown = QStringList();
        opponentcards = QStringList();
        opponentplayername = "";
        for (const TPGameUser& user : std::as_const(status.game_users)) {
            // A hand without a first card was not disclosed, so it appears neither in the panel
            // nor at a seat.
            if (user.card1.isEmpty())
                continue;
            const QStringList cards = codesOf(user.card1, user.card2, user.card3);
            if (user.user_id == mine) {
                mycardsShown = cards;
            } else if (opponentcards.value().isEmpty() || user.user_id == winner) {
                // The panel has room for one opponent: the first disclosed hand, replaced by the
                // winner's if he comes later. If B and then C are disclosed and C won, C is shown.
                opponentplayername = user.name;
                opponentcards = cards;
            }
            // A packed player's cards stay off his seat, even if the panel shows them.
            if (const int at = seatOf(user.user_id); at >= 0 && user.packed != "1")
                seats.edit(at, [&](TPSeatRow& row) { row.cards = cards; });
        }
        const bool won = winner == mine;
        // 1 is a win and -1 a loss; clearGame() sets it back to 0 for no result.
        showWinner = won ? 1 : -1;
        showpanel = !opponentcards.value().isEmpty() || !mycardsShown.value().isEmpty();
        if (won) {
            Log::info("RES_Check + i am the Wiiner");
            AudioManager::Instance->PlayWinSound();
        } else {
            AudioManager::Instance->PlayLoseSound();
        }
        if (const int at = seatOf(winner); at >= 0) {
            seats.edit(at, [](TPSeatRow& row) { row.winner = true; });
            Log::info("coin distribute");
            AudioManager::Instance->PlayMultipleCoinDrop();
            emit coinsWon(at);
        }
    }
    co_await delay(2s);
    co_await delay(4s);
    showpanel = false;
    // Awaited so that ending_ counts as running until start-game is sent. joined() checks this and
    // does not ask for a second game.
    co_await restart();
}

Task<> TeenPattiSocketManager::restart() {
    clearGame();
    co_await delay(1s);
    waiting = true;
    // Five pictures in turn, four for a second each and the last for 0.3; with the 0.7 below, the
    // count takes five seconds.
    for (int picture = 0; picture < 5; ++picture) {
        waitimage = picture;
        co_await delay(picture == 4 ? 0.3s : 1s);
    }
    co_await delay(0.7s);
    waitimage = -1;
    seenbool = false;
    showcardid_.clear();
    link_.send("start-game", me());
}

void TeenPattiSocketManager::clearGame() {
    user_type_ = "0";
    emit coinsCleared();
    typetext = "";
    mycards = QStringList();
    // Lowering these flags lets the next status deal. endedGame_ is kept on purpose, so that the
    // old game is not taken for a new one.
    startinganim_ = false;
    gamestart_ = false;
    gameover_ = false;
    amounttext = "0.0";
    moveid_.clear();
    for (int at = 0; at < seats.size(); ++at) {
        // Lets each seat throw its boot coin again at the next deal.
        timers_[at]->check = true;
        seats.edit(at, [](TPSeatRow& row) {
            row.badge.clear();
            row.move.clear();
            row.cards.clear();
            row.packed = false;
            row.playing = false;
            row.winner = false;
        });
    }
    for (QProperty<bool>* button : {&blindbtn, &blind2x, &chaalbtn, &chaal2x, &show, &slideshow})
        *button = false;
    showWinner = 0;
}

// The moves

void TeenPattiSocketManager::Chaal() {
    // Only the flag for doubling is sent, not the stake. value_ then returns to 0, so doubling
    // holds for one move.
    link_.send("chaal", TPUserChaalData{GetId(), value_ == 1 ? "1" : "0", user_type_, GetToken()});
    value_ = 0;
    // The player's bar stops and the panel closes without waiting for the server's answer.
    timers_[0]->setTurn(false, 0);
    closePanel();
}

void TeenPattiSocketManager::Blind2x() {
    amount_ *= 2;
    add();
    Chaal();
}

void TeenPattiSocketManager::Chaal2x() {
    // Both double buttons make the same request.
    Blind2x();
}

void TeenPattiSocketManager::SeeGame() {
    // The see-card event that answers this starts a pull, and the cards come with that status.
    link_.send("see-card", me());
}

void TeenPattiSocketManager::CALL_Pack() {
    link_.send("pack-game", PackData{GetId(), GetToken(), "0"});
    timers_[0]->setTurn(false, 0);
    closePanel();
}

void TeenPattiSocketManager::GameSideShow() {
    const QList<TPGameUser>& users = TPresponseData_.game_users;
    if (users.isEmpty())
        return;
    const auto own = std::ranges::find(users, GetId(), &TPGameUser::user_id);
    // The neighbour is the one before in game_users, wrapping at the start: of four players, index
    // 2 asks index 1 and index 0 asks index 3.
    const qsizetype k = own == users.end() ? 0 : own - users.begin();
    const QString previousid = users[k == 0 ? users.size() - 1 : k - 1].user_id;
    link_.send("slide-show", TPSlideShowData{GetId(), previousid, GetToken()});
    timers_[0]->setTurn(false, 0);
    closePanel();
}

void TeenPattiSocketManager::answerSideShow(const QString& type) {
    // If the latest status no longer holds a request there is no id to answer, so the question
    // just closes.
    if (TPresponseData_.slide_show.isEmpty()) {
        slideshowcanvas = false;
        return;
    }
    link_.send("do-slide-show",
               TPemitslideshowData{GetId(), GetToken(), TPresponseData_.slide_show.first().id, type});
    slideshowcanvas = false;
    showcanvasid_.clear();
}

void TeenPattiSocketManager::ShowGame() {
    link_.send("show-game", me());
    timers_[0]->setTurn(false, 0);
    closePanel();
}

// Leaving

void TeenPattiSocketManager::leave() {
    // Set before sending, so that a link lost before the reply still takes the player home.
    leaving = true;
    const bool connected = link_.isConnected();
    if (connected)
        link_.send("leave-table", TabbleData{.Id = "",
                                             .user_id = GetId(),
                                             .token = GetToken(),
                                             .no_of_players = "",
                                             .tournament_id = "",
                                             .boot_value = ""});
    forgetPrivateTable();
    // Without a link no leave-table reply can come, so nothing else would end the screen.
    if (!connected)
        goHome();
}

// The private table is left whether or not the server heard of it, so that no later table takes it for its
// own.
void TeenPattiSocketManager::forgetPrivateTable() {
    Preferences::Instance->remove("create");
    Preferences::Instance->remove("join");
    Preferences::Instance->remove("table_id");
}

void TeenPattiSocketManager::goHome() {
    // The leave reply, a lost link and a status without the player can each lead here; only the
    // first call goes on.
    if (std::exchange(wentHome_, true))
        return;
    forgetPrivateTable();
    stopRoutines();
    pulling_.stop();
    // Left running, the ending would go on to ask for another game after the player had gone.
    ending_.stop();
    GameSelection::loadscene();
}

void TeenPattiSocketManager::refreshBar(int at) {
    // The timers are made before the rows, so a change reported early has no row to write to.
    if (at >= seats.size())
        return;
    const ChaalSlider& timer = *timers_[at];
    seats.edit(at, [&](TPSeatRow& row) {
        row.turn = timer.ischaal;
        // -1 stands for a hidden bar, which keeps it apart from a bar that has run down to 0.
        row.value = timer.shown ? timer.value : -1;
        row.seconds = timer.shown ? QString::number(timer.seconds) : QString();
        row.tint = static_cast<int>(timer.tint);
    });
}

int TeenPattiSocketManager::seatOf(const QString& userId) const {
    // Empty seats hold an empty userId, so an empty search would otherwise match the first of
    // them.
    if (userId.isEmpty())
        return -1;
    for (int at = 0; at < seats.size(); ++at)
        if (seats[at].userId == userId)
            return at;
    return -1;
}
