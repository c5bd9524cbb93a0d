/*
 * Runs a rummy table from joining to going home, driven by the events that arrive on link_. A
 * "trigger" event leads to pull, which fetches the status, and apply then works through it in a
 * fixed order: phase, game id, seats, result, deal, turn and open pile. The player's own cards are
 * left to hand_, while timers_ and seats run in parallel by index, with the player at 0. Flags
 * such as Done and gamestarted_ make a step happen once per game although statuses repeat, and
 * resetTable clears them for the next one. Start must run first, as it makes the timers and
 * registers the handlers.
 */
#include "games/rummy/RummyTable.h"

#include "core/AudioManager.h"
#include "core/CommonUtil.h"
#include "core/ImageUtil.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "uikit/navigation/GameSelection.h"

using namespace Configuration;

namespace {
constexpr int seatCount = 6;
// A hand holds 13 cards, and one more between a draw and its discard.
constexpr int handMost = 14;
// seat treats this id and an empty one alike: nobody sits there.
const QString emptyUser = "0";
} // namespace

RummyTable::RummyTable(Variant variant, QObject* parent)
    : Behaviour(parent),
      variant_(std::move(variant)),
      countdownTime_(variant_.firstCountdown),
      link_(variant_.nameSpace, variant_.status) {
    title = variant_.title;
    hasPointsTable = variant_.pointsTable;
}

RummyTable::~RummyTable() = default;

// Puts the player on seat 0 before the server has answered, registers the event handlers and opens
// the link last, so that the handlers are in place when the first event comes.
void RummyTable::Start() {
    // Six timers are made even for a two-seat table, so code that walks timers_ has to check the
    // index against seats.size().
    for (int index = 0; index < seatCount; ++index)
        timers_.push_back(makeTimer());
    twoSeats = variant_.players.key && variant_.players() == "2";
    QList<SeatRow> rows(twoSeats ? 2 : seatCount);
    rows[0] = {GetId(), GetName(), walletText(GetWallet()), {}, false};
    seats.reset(rows);
    timers_[0]->id = GetId();
    // The table is passed as a parameter because parameters live in the coroutine's frame. A
    // capture would be gone with the temporary lambda while the picture is still loading.
    start([](RummyTable* table) -> Task<> {
        const QImage picture = co_await ImageUtil::Instance->portrait(GetProfilePic());
        if (!picture.isNull())
            table->seats.edit(0, [&](SeatRow& seat) { seat.image = picture; });
    }(this));

    // The pile shows a discard at once; the next status confirms it.
    connect(hand_.get(), &HandController::discarded, this, [this](const QString& code) {
        pileCard = code;
        hand_->discardedcard = code;
    });
    link_.on<SocketResponse>("get-table", [this](SocketResponse reply) { joined(reply); });
    link_.on<JsonCardData>("my-card", [this](JsonCardData reply) {
        if (reply.code != 200 || reply.cards.isEmpty()) {
            Log::warning("RES_Check + my-card without cards: " + reply.message);
            return;
        }
        // Each card of a hand is a piece on the screen: a list longer than a hand would stall the table.
        if (reply.cards.size() > handMost) {
            Log::warning(
                QString("RES_Check + my-card with %1 cards, more than a hand holds").arg(reply.cards.size()));
            return;
        }
        cardNames_.clear();
        for (const MYCardData& card : std::as_const(reply.cards))
            cardNames_ += card.card.toLower();
        // apply stores the status in latest_ before it asks for the cards, so the joker is at hand
        // here.
        hand_->setWildCard(latest_.joker);
        hand_->deal(cardNames_);
    });
    link_.on<OneCard>("get-card", [this](OneCard reply) {
        // A failed draw is passed on as well, with an empty code and the server's message.
        const QString code =
            reply.code == 200 && !reply.card.isEmpty() ? reply.card.first().cards : QString();
        hand_->InatntiateSingleCard(code, reply.message);
    });
    link_.on<DropCardResponse>("get-drop-card", [this](DropCardResponse reply) {
        const QString code = reply.code == 200 && !reply.card.isEmpty() ? reply.card.first().card : QString();
        hand_->InatntiateSingleCard(code, reply.message);
    });
    link_.on<OnDropCardData>("drop-card",
                             [this](OnDropCardData reply) { hand_->onDropCard(reply.code, reply.message); });
    for (const char* event : {"pack-game", "declare-back"})
        link_.on(event,
                 [event](const QString& text) { Log::info(QString("RES_Check + ") + event + ' ' + text); });
    link_.on("declare", [this](const QString&) { hand_->CheckAfterEveryMove(); });
    link_.on<SocketResponse>("leave-table", [this](SocketResponse reply) {
        socketResponse_ = reply;
        goHome();
    });
    link_.on("trigger", [this](const QString& text) { trigger(text); });
    // The new id is kept for the next status request; resetTable has emptied the old one before
    // "start-game" is sent.
    link_.on<GameResponse>("start-game", [this](GameResponse reply) {
        if (reply.code != 200) {
            CommonUtil::ShowToast(reply.message);
            return;
        }
        gameID_ = QString::number(reply.game_id);
    });
    link_.on("rummy_timer", [this](const QString& text) { timerTick(text); });
    // The join request goes out whenever the link reports a connection, not just the first time.
    connect(&link_, &TableLink::connected, this, [this] {
        connectiontext = "";
        link_.sendJson("get-table", joinRecord());
    });
    connect(&link_, &TableLink::disconnected, this, [this] {
        connectiontext = "Disconnected";
        // A lost link sends the player home only if leave was already under way; otherwise the
        // table stays and shows the text.
        if (leaving)
            goHome();
    });
    link_.open();
}

// Events

void RummyTable::joined(const SocketResponse& reply) {
    // Kept for pull, which takes the table's id from the first row.
    socketResponse_ = reply;
    if (reply.code == 406) {
        hand_->showtoastmessage(reply.message);
        // The toast gets a second and a half on screen before the player leaves.
        leavingLater_ = Clock::game().after(1.5s, [this] { leave(); });
        return;
    }
    if (reply.code != 200)
        CommonUtil::ShowToast(reply.message);
}

void RummyTable::trigger(const QString& text) {
    if (!in_game_)
        return;
    // Apart from "call_status", the text is the id of the game to ask about.
    if (text != "call_status")
        gameID_ = text;
    pulling_ = pull();
}

Task<> RummyTable::pull() {
    const QString tableId =
        socketResponse_.table_data.isEmpty() ? QString() : socketResponse_.table_data.first().table_id;
    const QByteArray body = co_await link_.status(tableId, gameID_);
    // Only the code is read at first, so a 403 is handled before the full status is parsed.
    const auto head = json::read<MyJSONObject>(body);
    if (!head) {
        Log::error("RES_Check + skipped a malformed status: " + QString::fromUtf8(body.left(200)));
        co_return;
    }
    if (head->code == 403) {
        leave();
        co_return;
    }
    // Checked again because the player may have left while the reply was awaited.
    if (in_game_)
        apply(body);
}

void RummyTable::timerTick(const QString& text) {
    bool number = false;
    const int seconds = text.trimmed().toInt(&number);
    if (!number) {
        Log::warning("RES_Check + skipped a timer that is no number: " + text);
        return;
    }
    chaaltimer_ = seconds;
    sockettimertext = "socket timer: " + QString::number(seconds);
    // 12 shows "Lets Start!!!", 7 shows "7", and 1 shows the greeting again.
    join = seconds == 1 || seconds >= 11 ? QString("Lets Start!!!") : QString::number(seconds);
    for (size_t index = 0; index < timers_.size(); ++index)
        if (timers_[index]->ischaal)
            timers_[index]->update(seconds);
    // The sound belongs to the player's own turn, and the exact match plays it at the tick for 5
    // instead of at every later one.
    if (timers_[0]->ischaal && timers_[0]->shown && seconds == 5)
        AudioManager::Instance->PlayTickingSound();
}

// The status

void RummyTable::apply(const QByteArray& body) {
    auto read = json::read<CachetaGameData>(body);
    if (!read)
        return;
    // status refers to the stored latest_ and not to a copy, so both names show the same data. A
    // status that cannot be parsed leaves the previous one in place.
    const CachetaGameData& status = latest_ = std::move(*read);
    const QString me = GetId();

    // 1. The phase and the waiting label
    phase = status.game_status;
    // Status 2 changes nothing here, so the flag still tells whether the game was seen running.
    // After 1 then 2 the label stays hidden; with 2 as the first status it is shown.
    if (status.game_status == 1)
        isgamestarted_ = true;
    else if (status.game_status == 0)
        isgamestarted_ = false;
    // A finished game keeps the label hidden when it was seen running.
    joinShown = status.game_status == 0 || (status.game_status == 2 && !isgamestarted_);

    // 2. The game's id
    if (!status.active_game_id.isEmpty()) {
        gameID_ = status.active_game_id;
        gameidtext = "Game_ID: " + gameID_;
        info = "#" + gameID_ + "     " + variant_.title + "    " + status.table_detail.boot_value;
    }
    if (status.game_status == 1 && !status.joker.isEmpty()) {
        wildCard = status.joker.toLower();
        hand_->setWildCard(status.joker);
    }

    // 3. Another player's draw
    const LastCard& last = status.last_card;
    // The last taker is remembered so that a repeated status does not fly the same card again.
    // Flights begin only once seat 0 has had a turn.
    if (seatZeroHadTurn_ && last.isDeleted == "0" && !last.user_id.isEmpty() &&
        last.user_id != currentchaalid_) {
        // The player's own draws are recorded too. With two players, the other one's next draw
        // would otherwise carry the remembered id and be passed over.
        currentchaalid_ = last.user_id;
        if (last.user_id != me) {
            if (const int at = seatOf(last.user_id); at > 0)
                emit cardFlew(at, last.is_drop_card == "0" ? "deck" : "pile", "seat");
        }
    }

    // 4. The hint glows
    const bool mine = status.chaal == me && status.game_status == 1;
    // With 14 cards the draw is done, so the draw glow goes out while the discard glow stays for
    // the rest of the turn.
    const bool took = hand_->count == 14;
    placeholderglow = mine && !took;
    discardglow = mine;
    finishdeskglow = mine;

    // 5. The seats
    readStatus(body);
    // The seating comes before steps 6 and 10, which find players through the row's userId and the
    // timer's id.
    seat(status.table_users);
    // With fewer than two players in the game there is no result, deal, turn or pile to handle.
    if (status.game_users.size() < 2)
        return;

    // 6. Who plays and who has dropped
    iamagameuser_ = false;
    for (int at = 0; at < seats.size(); ++at) {
        seats.edit(at, [&](SeatRow& row) {
            const auto user = std::ranges::find(status.game_users, row.userId, &GameUser::user_id);
            row.dropped = user != status.game_users.end() && user->packed == "1";
            // Standby marks someone who sits at the table but is not part of the running game.
            row.standby = !row.empty && user == status.game_users.end() && status.game_status == 1;
        });
    }
    for (const GameUser& user : status.game_users)
        iamagameuser_ = iamagameuser_ || user.user_id == me;

    // 7. Another player's declaration
    if (status.declare && !hand_->isdeclared && status.declare_user_id != me && iamagameuser_)
        hand_->offerDeclareBack();

    // 8. A finished game, once
    if (status.game_status == 2 && !Done) {
        // Later statuses still say 2, so this flag keeps the result from being handled again until
        // resetTable clears it.
        Done = true;
        for (size_t at = 0; at < timers_.size(); ++at) {
            timers_[at]->StopChaal();
            refreshSeat(static_cast<int>(at));
        }
        hand_->endTurn();
        // The raw body goes along because showResult reads it anew as a different record.
        finishGame(body, status);
        return;
    }

    // 9. The deal
    if (!gamestarted_ && status.game_status == 1 && iamagameuser_) {
        // The cards are asked for once per game, and only for a player who takes part. Step 2 has
        // already set gameID_ from this status if it named a game.
        gamestarted_ = true;
        waitforchaal_ = true;
        link_.myCard(gameID_);
    }

    // 10. The turn
    if (status.game_status == 1)
        turn(status.chaal);

    // 11. The open pile
    if (!hand_->placeholderclicked) {
        // An empty list keeps the last known card instead of blanking the pile.
        if (status.drop_card.isEmpty()) {
            Log::warning("RES_Check + a status without an open pile");
        } else {
            pileCard = status.drop_card.first().card.toLower();
            hand_->discardedcard = pileCard;
        }
    }
}

// Lays the server's player list over the seats with the player always on seat 0, and starts
// fetching portraits not asked for before.
void RummyTable::seat(const QList<TableUser>& users) {
    if (users.isEmpty()) {
        Log::warning("RES_Check + a status without seats");
        return;
    }
    const QString me = GetId();
    QList<TableUser> placement = users;
    const auto own = std::ranges::find(placement, me, &TableUser::user_id);
    if (own == placement.end()) {
        Log::warning("RES_Check + the player is not at the table");
        Scenes::Instance->load("OPTHomePage");
        in_game_ = false;
        return;
    }
    // Only the player moves to the front and the others keep their order: A, B, me, D becomes me,
    // A, B, D. Since this comes before the cut below, the player's own entry is never the one
    // dropped.
    std::rotate(placement.begin(), own, own + 1);
    if (placement.size() > seats.size()) {
        Log::warning(QString("RES_Check + %1 players for %2 seats; the rest are skipped")
                         .arg(placement.size())
                         .arg(seats.size()));
        placement.resize(seats.size());
    }
    for (int at = 0; at < seats.size(); ++at) {
        const TableUser user = at < placement.size() ? placement[at] : TableUser{.user_id = emptyUser};
        const bool empty = user.user_id == emptyUser || user.user_id.isEmpty();
        if (empty && timers_[at]->ischaal)
            timers_[at]->StopChaal();
        timers_[at]->id = empty ? QString() : user.user_id;
        seats.edit(at, [&](SeatRow& row) {
            // The comparison needs the old userId, so it comes before the assignment below. The
            // same player keeps the picture already shown.
            if (row.userId != user.user_id)
                row.image = pictures_.value(user.profile_pic);
            row.userId = empty ? QString() : user.user_id;
            row.empty = empty;
            row.name = user.name;
            row.amount = empty ? QString() : walletText(user.wallet);
            row.bot = user.user_type == "1";
        });
        if (!empty && !user.profile_pic.isEmpty() && !pictures_.contains(user.profile_pic)) {
            // The blank entry marks the file as requested, so the next status does not fetch it
            // again while it loads.
            pictures_.insert(user.profile_pic, {});
            fetching_.emplace_back([](RummyTable* table, QString file, QString id) -> Task<> {
                const QImage picture = co_await ImageUtil::Instance->portrait(file);
                table->pictures_.insert(file, picture);
                // The seat is looked up after the wait, as the player may have moved or left
                // meanwhile.
                const int at = table->seatOf(id);
                if (at >= 0 && !picture.isNull())
                    table->seats.edit(at, [&](SeatRow& row) { row.image = picture; });
            }(this, user.profile_pic, user.user_id));
        }
    }
}

// Starts the timer of the seat whose player has the turn and stops the others, then grants or ends
// the player's own turn in the hand. It runs with every status of a running game, so an ongoing
// turn must not be started twice.
void RummyTable::turn(const QString& chaal) {
    const QString me = GetId();
    for (int at = 0; at < static_cast<int>(timers_.size()) && at < seats.size(); ++at) {
        RummyTurnTimer& timer = *timers_[at];
        // An empty seat has an empty timer id, which must not match an empty chaal.
        if (!timer.id.isEmpty() && timer.id == chaal) {
            if (!timer.ischaal) {
                // The exchange passes true only to the first turn started after the deal and false
                // to those that follow.
                timer.StartChaal(std::exchange(waitforchaal_, false), [this, at] { refreshSeat(at); });
                if (at == 0)
                    seatZeroHadTurn_ = true;
            }
        } else if (timer.StopChaal()) {
            // A true answer is taken as a turn just ended: the player's own is settled by the
            // hand, another's is shown as a card flying to the pile.
            if (at == 0) {
                hand_->autoChaal();
            } else {
                emit cardFlew(at, "seat", "pile");
            }
        }
        refreshSeat(at);
    }
    if (chaal == me) {
        // A newer status may take the turn away before the grant: replacing it drops the old one.
        turnGrant_ = Clock::game().after(0.5s, [this] { hand_->grantTurn(); });
    } else {
        turnGrant_.cancel();
        hand_->endTurn();
    }
}

void RummyTable::refreshSeat(int at) {
    if (at >= seats.size())
        return;
    const RummyTurnTimer& timer = *timers_[at];
    seats.edit(at, [&](SeatRow& row) {
        row.turn = timer.ischaal;
        // -1 and an empty text stand for a timer that is not shown.
        row.value = timer.shown ? timer.value : -1;
        row.seconds = timer.shown ? QString::number(timer.seconds) : QString();
    });
}

int RummyTable::seatOf(const QString& userId) const {
    // An empty id would match the first free seat, so apply and seat rule it out before they call.
    for (int at = 0; at < seats.size(); ++at)
        if (seats[at].userId == userId)
            return at;
    return -1;
}

// The end of a game

void RummyTable::showResult(const QByteArray& body) {
    hand_->closeHand();
    // A body that cannot be read gives an empty result, with no rows, instead of stopping here.
    gameData_ = json::read<RummyGameData>(body).value_or(RummyGameData{});
    resultJoker = gameData_.joker.toLower();
    gameData_.flattened_user_cards.clear();
    for (const GameUserCards& player : std::as_const(gameData_.game_users_cards)) {
        FlattenedUserCards flat{player.user.user_id, {}};
        for (const CardGroup& group : player.user.cards) {
            if (group.cards.isEmpty())
                continue;
            // The separator goes in only before a later non-empty group, so two groups of three
            // with an empty one between them give three cards, one "Empty" and three cards.
            if (!flat.all_cards.isEmpty())
                flat.all_cards += "Empty";
            flat.all_cards += group.cards;
        }
        gameData_.flattened_user_cards += flat;
    }
    QList<ResultRow> rows;
    for (const GameUser& user : std::as_const(gameData_.game_users)) {
        ResultRow row{user.user_id, user.name, user.score, user.win, "0", {}, {}, false};
        row.status = user.user_id == gameData_.winner_user_id ? "Winner"
                     : user.packed == "1"                     ? "Dropped"
                                                              : "Looser";
        const auto flat =
            std::ranges::find(gameData_.flattened_user_cards, user.user_id, &FlattenedUserCards::user_id);
        // At most 19 entries are kept. Thirteen cards in six groups need five separators, which
        // makes 18 and fits.
        if (flat != gameData_.flattened_user_cards.end())
            row.cards = flat->all_cards.mid(0, 19);
        // A player without known cards is shown with card backs.
        row.backs = row.cards.isEmpty();
        rows += row;
    }
    results.reset(rows);
    closing = false;
    resultShown = true;
    if (gameData_.winner_user_id == GetId())
        AudioManager::Instance->PlayWinSound();
    else
        AudioManager::Instance->PlayLoseSound();
}

void RummyTable::startCountdown(int seconds) {
    counting_ = countdown(seconds);
}

void RummyTable::closeSeries(const QString& message) {
    // Stopping the routine keeps a running countdown from overwriting the message or starting
    // another game.
    counting_.stop();
    closing = true;
    countdownText = message;
    resultShown = true;
}

// With 3 it shows 3, 2 and 1 for a second each and then starts the game; with 0 it starts at once.
Task<> RummyTable::countdown(int seconds) {
    for (int left = seconds; left > 0; --left) {
        countdownText = "New game starts in " + QString::number(left) + "!";
        co_await delay(1s);
    }
    // The reset must come before the request, because it empties gameID_, which the reply to
    // "start-game" fills.
    resetTable();
    link_.sendJson("start-game", startRecord());
    co_await delay(2s);
}

// Clears what belongs to one game and keeps the seated players. latest_ is left alone, so
// showpoints can still use the last status until a new one arrives.
void RummyTable::resetTable() {
    for (size_t at = 0; at < timers_.size(); ++at) {
        timers_[at]->forget();
        refreshSeat(static_cast<int>(at));
    }
    for (int at = 0; at < seats.size(); ++at)
        seats.edit(at, [](SeatRow& row) {
            row.dropped = false;
            row.standby = false;
        });
    turnGrant_.cancel();
    hand_->reset();
    resultShown = false;
    closing = false;
    results.reset();
    Done = false;
    gamestarted_ = false;
    cardNames_.clear();
    pileCard = "";
    wildCard = "";
    resultJoker = "";
    // Forgetting the last taker lets the same player's first draw in the new game be shown.
    currentchaalid_.clear();
    countdownTime_ = variant_.nextCountdown;
    gameID_.clear();
}

// Leaving

void RummyTable::leave() {
    // From here on trigger ignores events, and a pull still waiting drops its status.
    in_game_ = false;
    // Set before the request, so that a link lost before the answer still takes the player home.
    leaving = true;
    if (!link_.isConnected()) {
        // Nobody would answer: the player goes home at once.
        goHome();
        return;
    }
    link_.sendJson("leave-table", leaveRecord());
}

void RummyTable::goHome() {
    // The reply and the end of the link may both come.
    if (std::exchange(wentHome_, true))
        return;
    in_game_ = false;
    stopRoutines();
    GameSelection::loadscene();
}

QString RummyTable::walletText(const QString& wallet) const {
    return CommonUtil::GetFormattedWallet(wallet);
}

QByteArray RummyTable::startRecord() const {
    return json::write(basicID{GetId(), GetToken()});
}

void RummyTable::showpoints() {
    if (latest_.game_users.size() < 2) {
        CommonUtil::ShowToast("Please play atleast one round to see the points");
        return;
    }
    fillPointsTable();
    pointsShown = true;
}

void RummyTable::closeshowpoints() {
    pointsRows.reset();
    pointsShown = false;
}

bool RummyTable::isWild(const QString& code) const {
    // The finished game's joker comes first, so the cards in the result are judged by it until
    // resetTable clears it.
    const QString wild = resultJoker.value().isEmpty() ? wildCard.value() : resultJoker.value();
    const int rank = rummy::rankValue(wild);
    // With "rp5" as the joker, "bl_5" is wild too, as both have rank 5. A printed joker has rank
    // 0, which leaves only the printed jokers wild.
    return rummy::isPrintedJoker(code) || (rank > 0 && rummy::rankValue(code) == rank);
}
