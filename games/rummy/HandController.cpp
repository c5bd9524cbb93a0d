/*
 * Keeps the player's cards in step in three places: hand_ owns them, ids_ arranges their ids in
 * six groups, and the rows show them. Changes to the cards end in relay(), which checks the groups
 * again and rebuilds rows, labels and count. The player's draws and discards go to the link and
 * are settled by its reply; asked_ and pending_ remember what is outstanding meanwhile. If the
 * turn ends first, endTurn() settles a plain discard itself.
 */
#include "games/rummy/HandController.h"

#include "core/CommonUtil.h"
#include "engine/Log.h"
#include "games/rummy/TableLink.h"
#include "uikit/sound/SoundMaster.h"

using namespace rummy;

namespace {
/// One of the table's own sounds, under the app's sound switch.
void play(const QString& clip) {
    if (SoundMaster::Instance)
        SoundMaster::Instance->PlayClip(0s, false, ":/art/Rummy/" + clip);
}
} // namespace

HandController::HandController(TableLink& link, Texts texts, QObject* parent)
    : Behaviour(parent), link_(link), texts_(std::move(texts)) {}

// Dealing and the table's news

void HandController::deal(const QStringList& codes) {
    // The wild joker and the pile stay: they belong to the table, not to the hand.
    const QString wild = wildcardname, pile = discardedcard;
    // reset() also clears the wild card, its rank and the pile, hence the copies. The rank must be
    // back before relay(), because the group check uses it.
    reset();
    wildcardname = wild;
    wildRank_ = rankValue(wild);
    discardedcard = pile;
    const Groups dealt = dealtGroups(codes);
    // One counter runs through all groups: if the first group has 4 cards they get 0 to 3, and the
    // next group starts at 4.
    int order = 0;
    for (int group = 0; group < 6; ++group)
        for (const QString& code : dealt[group])
            ids_[group] += addCard(code, "deal", order++);
    gamestart = false;
    gameStarting_ = Clock::game().after(2.5s, [this] { gamestart = true; });
    relay();
    play("deal.wav");
}

void HandController::setWildCard(const QString& code) {
    const QString lower = code.toLower();
    if (lower == wildcardname)
        return;
    wildcardname = lower;
    wildRank_ = rankValue(lower);
    relay();
}

void HandController::grantTurn() {
    ischaal = true;
    // A status that comes while a draw is on its way does not allow a second one.
    getcard = count == 13 && asked_.isEmpty();
}

void HandController::endTurn() {
    ischaal = false;
    getcard = false;
    // The turn moved on without a word about the draw or the discard: the draw may be asked for again next
    // turn, and the discard stood, since the server passed the turn.
    asked_.clear();
    // A pending finish is left waiting, because its reply decides whether the hand gets declared.
    if (pending_ && !pending_->onFinish)
        DiscardAfterONResponse(*std::exchange(pending_, std::nullopt));
}

void HandController::offerDeclareBack() {
    if (isdeclared || !canplay)
        return;
    declaring = true;
    declarebackShown = true;
    dropShown = false;
}

// Leaves the cards where they are. With canplay false, taps, drops and the player's own discards
// are refused until reset().
void HandController::closeHand() {
    canplay = false;
    groupShown = false;
    declarebackShown = false;
    dropShown = false;
    discardShown = false;
    finishAsked = false;
    dropAsked = false;
}

void HandController::reset() {
    hand_.clear();
    ids_ = {};
    pending_.reset();
    asked_.clear();
    finishId_ = 0;
    dragged_ = 0;
    wrongdecralre_ = false;
    cards.reset();
    pendingCode = "";
    finishCode = "";
    finishAsked = false;
    finishWrong = false;
    drawnId = 0;
    ischaal = false;
    getcard = false;
    isdeclared = false;
    declaring = false;
    gamestart = false;
    canplay = true;
    dropShown = true;
    dropAsked = false;
    declarebackShown = false;
    groupShown = true;
    discardShown = true;
    wildcardname = "";
    wildRank_ = 0;
    discardedcard.clear();
    relay();
}

void HandController::InatntiateSingleCard(const QString& code, const QString& message) {
    // Emptied before anything else, so that a refusal ends the request just as a card does and
    // grantTurn() can allow another draw.
    const QString source = std::exchange(asked_, QString());
    if (code.isEmpty()) {
        // A refused or empty draw leaves the hand as it was and lets the player try again.
        Log::warning("RES_Check + no card in the reply: " + message);
        showtoastmessage(message.isEmpty() ? "Please try again" : message);
        getcard = ischaal && count == 13;
        return;
    }
    if (count >= 14) {
        Log::warning("RES_Check + a card came to a full hand: " + code);
        return;
    }
    // The new card joins the last group that holds cards: with groups 0 to 3 filled, the search
    // stops at 3. An empty hand ends at group 0.
    int last = 5;
    while (last > 0 && ids_[last].isEmpty())
        --last;
    const int id = addCard(code, source.isEmpty() ? QString("deck") : source, 0);
    ids_[last] += id;
    drawnId = id;
    relay();
    play("pick.wav");
}

// Empties pending_ before handling the outcome, so a discard is settled once. A reply that comes
// after endTurn() or for an automatic discard finds nothing pending: success is then ignored, and
// a failure only shows its message.
void HandController::onDropCard(int code, const QString& message) {
    if (!pending_) {
        if (code != 200)
            showtoastmessage(message);
        return;
    }
    const Pending pending = *std::exchange(pending_, std::nullopt);
    if (code == 200)
        DiscardAfterONResponse(pending);
    else
        MoveCardBack(pending, message);
}

// The card already left the hand in discard(), so what remains is to clear the waiting card and
// announce it, or to go on with the finish.
void HandController::DiscardAfterONResponse(const Pending& pending) {
    if (pending.onFinish) {
        finishAccepted(pending.code);
        return;
    }
    pendingCode = "";
    emit discarded(pending.code);
    lowerAll();
    relay();
}

void HandController::MoveCardBack(const Pending& pending, const QString& message) {
    // The card flies back from the pile to where it came from.
    pendingCode = "";
    pendingOnFinish = false;
    if (pending.onFinish) {
        isdeclared = false;
        finishCode = "";
    }
    // The card returns under its old id. The blank row appended with it keeps both lists equally
    // long, and relay() fills it in.
    hand_.push_back({pending.id, pending.code, false, "pile", 0});
    cards.append({});
    putBack(pending.id, pending.from);
    relay();
    showtoastmessage(message);
}

// check_ already describes the hand without the finishing card, since discard() took it out and
// ran relay() before asking the server.
void HandController::finishAccepted(const QString& code) {
    // The finishing card lies on the desk; the thirteen that remain decide the declaration.
    if (texts_.refusesWrongDeclare && !check_.declarable()) {
        // The server took the card as a discard, and play goes on.
        takeFinishCardToPile();
        emit discarded(code);
        showtoastmessage("Cannot accept wrong declare");
        return;
    }
    sendDeclaration(check_.declarable());
    closeHand();
}

void HandController::sendDeclaration(bool valid) {
    link_.sendHand(valid ? "declare" : "wrong-delclare", handJson());
    if (valid)
        play("declare.wav");
}

void HandController::autoChaal() {
    if (count != 14)
        return;
    int drawn = holdsCard(drawnId) || drawnId == finishId_ ? drawnId : 0;
    if (finishId_) {
        returnFinishCard();
        // The count is tested again after the half second, because the hand may have lost a card
        // or been reset meanwhile.
        after(0.5s, [this, drawn] {
            if (count == 14)
                AutoDiscardCard(holdsCard(drawn) ? drawn : 0);
        });
        return;
    }
    AutoDiscardCard(drawn);
}

void HandController::AutoDiscardCard(int cardId) {
    // Undoes an unfinished drag first. With dragged_ at 0, the release() that follows does
    // nothing.
    if (dragged_) {
        ids_ = dragStart_;
        dragged_ = 0;
    }
    // Card ids start at 1, so 0 stands for no card and selects the last one. Any other id that is
    // not in the hand ends at the next check, with nothing discarded.
    if (!holdsCard(cardId)) {
        // No drawn card to name: the last card of the hand goes.
        for (int group = 5; group >= 0 && !cardId; --group)
            if (!ids_[group].isEmpty())
                cardId = ids_[group].last();
    }
    if (!holdsCard(cardId))
        return;
    const QString code = hand_[find(cardId)].code;
    takeOut(cardId);
    removeCard(cardId);
    lowerAll();
    relay();
    Log::info("RES_Check + Auto Chaal " + code);
    // No Pending is stored, so a refusal of this discard does not bring the card back.
    link_.dropCard(code, handJson());
    emit discarded(code);
}

void HandController::showtoastmessage(const QString& text) {
    CommonUtil::ShowToast(text);
}

void HandController::warn(const QString& text) {
    play("warn.wav");
    warning = text;
    warningShown = true;
    warningShown_ = Clock::game().after(2s, [this] { warningShown = false; });
}

// The hand

QByteArray HandController::handJson() const {
    return handGroupsJson(groups_, check_);
}

// Translates the ids into codes and checks them. Every id in ids_ must still be in hand_, since
// the result of find() is used as an index unchecked; a card therefore leaves its group before
// this runs without it.
void HandController::CheckAfterEveryMove() {
    for (int group = 0; group < 6; ++group) {
        groups_[group].clear();
        for (int id : ids_[group])
            groups_[group] += hand_[find(id)].code;
    }
    check_ = checkHand(groups_, wildRank_);
    impureTick = check_.impureSequences > 0;
    pureTick = check_.pureSequences > 0;
    allValidTick = check_.nonEmptyGroups > 0 && check_.allGroupsValid();
}

// Walks the groups from left to right and writes each card's row at its index in hand_, not in
// display order. Empty groups are skipped in the numbering: if only groups 0 and 2 hold 3 and 4
// cards, their labels start at slots 0 and 3, and the cards of group 2 get row group 1.
void HandController::relay() {
    CheckAfterEveryMove();
    QList<HandCardRow> rows(hand_.size());
    QList<GroupRow> labels;
    int slot = 0, raised = 0;
    for (int group = 0; group < 6; ++group) {
        if (ids_[group].isEmpty())
            continue;
        labels += GroupRow{group, slot, static_cast<int>(ids_[group].size()), groupLabel(group),
                           check_.groups[group].valid()};
        for (int id : ids_[group]) {
            const int at = find(id);
            const HandCard& card = hand_[at];
            rows[at] = {card.id,     card.code,   static_cast<int>(labels.size()) - 1,
                        slot++,      card.raised, isJoker(card.code, wildRank_),
                        card.origin, card.order};
            raised += card.raised;
        }
    }
    // The finish desk's card is still the player's, but not laid out.
    if (finishId_) {
        const int at = find(finishId_);
        rows[at] = {finishId_, hand_[at].code, -1, -1, false, isJoker(hand_[at].code, wildRank_), "", 0};
    }
    cards.refresh(rows);
    groupLabels.refresh(labels);
    // The card on the finish desk still counts, so a hand of 14 stays at 14 while the finish
    // question is open.
    count = slot + (finishId_ ? 1 : 0);
    raisedCount = raised;
}

int HandController::find(int cardId) const {
    for (size_t at = 0; at < hand_.size(); ++at)
        if (hand_[at].id == cardId)
            return static_cast<int>(at);
    return -1;
}

// A card on the finish desk is in hand_ but in no group, so its place has group -1.
HandController::Place HandController::placeOf(int cardId) const {
    for (int group = 0; group < 6; ++group)
        if (const auto index = ids_[group].indexOf(cardId); index >= 0)
            return {group, static_cast<int>(index)};
    return {};
}

void HandController::takeOut(int cardId) {
    const Place place = placeOf(cardId);
    if (place.group >= 0)
        ids_[place.group].removeAt(place.index);
}

// The group may have changed since the place was noted, so the index is clamped: index 4 in a
// group of 2 puts the card at the end. Without a group it goes to the front of the first.
void HandController::putBack(int cardId, Place place) {
    if (place.group < 0)
        place = {0, 0};
    auto& group = ids_[place.group];
    group.insert(std::clamp<int>(place.index, 0, group.size()), cardId);
}

// hand_ and cards grow together here and shrink together in removeCard(), so one index fits both.
// The caller still has to put the id into a group.
int HandController::addCard(const QString& code, const QString& origin, int order) {
    const int id = nextId_++;
    hand_.push_back({id, code.toLower(), false, origin, order});
    cards.append({id, code.toLower(), 0, 0, false, false, origin, order});
    return id;
}

void HandController::removeCard(int cardId) {
    const int at = find(cardId);
    if (at < 0)
        return;
    hand_.erase(hand_.begin() + at);
    cards.remove(at);
}

void HandController::lowerAll() {
    for (HandCard& card : hand_)
        card.raised = false;
}

// Takes the card out at once and remembers enough to restore it if the server refuses. The code
// and place are read before the removal, which destroys both; a finishing card has no place in the
// groups, so finishFrom_ serves instead.
void HandController::discard(int cardId, bool onFinish) {
    const int at = find(cardId);
    if (at < 0)
        return;
    const QString code = hand_[at].code;
    const Place from = onFinish ? finishFrom_ : placeOf(cardId);
    takeOut(cardId);
    removeCard(cardId);
    lowerAll();
    relay();
    if (code.isEmpty())
        return;
    // Set before the request goes out, so that the reply finds it. handJson() describes the hand
    // without the card, because relay() has already run.
    pending_ = Pending{cardId, code, from, onFinish};
    pendingCode = code;
    pendingOnFinish = onFinish;
    link_.dropCard(code, handJson());
    play("discard.wav");
}
