#include "games/rummy/HandController.h"

#include "core/CommonUtil.h"
#include "engine/Log.h"
#include "games/rummy/TableLink.h"
#include "uikit/sound/SoundMaster.h"

using namespace rummy;

namespace {
const QString waitForTurn = "Please Wait For Your Chaal";
const QString fullHand = "You already have 14 cards, Please Discard a Card";
const QString drawFirst = "You have 13 cards, please draw a card to discard.";
const QString sixGroups = "You already have 6 groups";
const QString noJokerPick = "You cannot pick joker card";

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
    reset();
    wildcardname = wild;
    wildRank_ = rankValue(wild);
    discardedcard = pile;
    const Groups dealt = dealtGroups(codes);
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
    getcard = count == 13;
}

void HandController::endTurn() {
    ischaal = false;
    getcard = false;
}

void HandController::offerDeclareBack() {
    if (isdeclared || !canplay)
        return;
    declaring = true;
    declarebackShown = true;
    dropShown = false;
}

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
    int last = 5;
    while (last > 0 && ids_[last].isEmpty())
        --last;
    const int id = addCard(code, asked_, 0);
    ids_[last] += id;
    drawnId = id;
    relay();
    play("pick.wav");
}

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
    hand_.push_back({pending.id, pending.code, false, "pile", 0});
    cards.append({});
    putBack(pending.id, pending.from);
    relay();
    emit returned();
    showtoastmessage(message);
}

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
        after(0.5s, [this, drawn] {
            if (count == 14)
                AutoDiscardCard(holdsCard(drawn) ? drawn : 0);
        });
        return;
    }
    AutoDiscardCard(drawn);
}

void HandController::AutoDiscardCard(int cardId) {
    if (dragged_) {
        ids_ = dragStart_;
        dragged_ = 0;
    }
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
    link_.dropCard(code, handJson());
    emit discarded(code);
}

// Input

void HandController::pressDeck() {
    if (!ischaal || declaring)
        return warn(waitForTurn);
    if (count != 13)
        return warn(fullHand);
    if (!getcard)
        return; // a card is on its way
    getcard = false;
    placeholderclicked = true;
    drawClick_ = Clock::game().after(1s, [this] { placeholderclicked = false; });
    asked_ = "deck";
    link_.getCard();
}

void HandController::pressPile() {
    if (!ischaal || declaring)
        return warn(waitForTurn);
    if (count != 13)
        return warn(fullHand);
    if (!getcard)
        return;
    if (discardedcard.isEmpty())
        return;
    if (isJokerCode(discardedcard)) {
        showtoastmessage(noJokerPick);
        return;
    }
    getcard = false;
    placeholderclicked = false;
    drawClick_.cancel();
    asked_ = "pile";
    link_.getDropCard();
}

void HandController::tapCard(int cardId) {
    const int at = find(cardId);
    if (at < 0 || !canplay)
        return;
    hand_[at].raised = !hand_[at].raised;
    relay();
}

void HandController::beginDrag(int cardId) {
    if (!holdsCard(cardId))
        return;
    dragged_ = cardId;
    dragStart_ = ids_;
}

void HandController::hover(int cardId, int overCardId) {
    if (cardId != dragged_ || cardId == overCardId || !holdsCard(overCardId))
        return;
    const Place target = placeOf(overCardId);
    const Place from = placeOf(cardId);
    ids_[from.group].removeAt(from.index);
    ids_[target.group].insert(std::min<int>(target.index, ids_[target.group].size()), cardId);
    relay();
}

void HandController::release(int cardId, const QString& zone) {
    if (cardId != dragged_)
        return;
    dragged_ = 0;
    if (zone == "hand") {
        relay();
        return;
    }
    // Anywhere but the hand, the card first goes back to where the drag began.
    ids_ = dragStart_;
    const bool mayMove = canplay && !pending_;
    if (zone == "New_Group")
        startGroup(cardId);
    else if (zone == "Discard_Area" && mayMove && count == 14)
        discard(cardId, false);
    else if (zone == "Discard_Area" && mayMove)
        warn(drawFirst);
    else if (zone == "FinishDesk" && mayMove && count == 14)
        return layOnFinishDesk(cardId);
    else if (zone == "FinishDesk" && mayMove)
        warn(texts_.finishWith13);
    relay();
}

void HandController::startGroup(int cardId) {
    const Place from = placeOf(cardId);
    takeOut(cardId);
    const auto empty = std::ranges::find_if(ids_, [](const QList<int>& group) { return group.isEmpty(); });
    if (empty == ids_.end()) {
        putBack(cardId, from);
        warn(sixGroups);
        return;
    }
    *empty += cardId;
}

void HandController::layOnFinishDesk(int cardId) {
    finishFrom_ = placeOf(cardId);
    takeOut(cardId);
    finishId_ = cardId;
    finishCode = hand_[find(cardId)].code;
    relay();
    // The point table asks again, in other words, before a declaration that is not valid.
    finishWrong = texts_.finishInvalid.isEmpty() && !check_.declarable();
    finishAsked = true;
}

void HandController::clickedgroupbutton() {
    QList<int> raised;
    for (const auto& group : ids_)
        for (int id : group)
            if (hand_[find(id)].raised)
                raised += id;
    if (raised.isEmpty())
        return;
    if (std::ranges::all_of(ids_, [](const QList<int>& group) { return !group.isEmpty(); })) {
        warn(sixGroups);
        lowerAll();
        relay();
        return;
    }
    for (int id : raised)
        takeOut(id);
    int empty = 0;
    while (!ids_[empty].isEmpty())
        ++empty;
    ids_[empty] = raised;
    lowerAll();
    relay();
}

void HandController::clickeddiscard() {
    if (count != 14) {
        warn(drawFirst);
        lowerAll();
        relay();
        return;
    }
    if (!canplay || pending_)
        return;
    for (const auto& group : ids_)
        for (int id : group)
            if (hand_[find(id)].raised)
                return discard(id, false);
}

void HandController::Finishyes() {
    if (!finishId_)
        return;
    const QString code = hand_[find(finishId_)].code;
    if (isPrintedJoker(code)) {
        showtoastmessage(texts_.finishWithJoker);
        returnFinishCard();
        return;
    }
    if (!texts_.finishInvalid.isEmpty() && check_.validCards < 13) {
        warn(texts_.finishInvalid);
        returnFinishCard();
        return;
    }
    isdeclared = true;
    finishAsked = false;
    const int id = std::exchange(finishId_, 0);
    finishCode = "";
    pendingOnFinish = true;
    discard(id, true);
}

void HandController::Finishwrongyes() {
    wrongdecralre_ = true;
    Finishyes();
}

void HandController::finishno() {
    returnFinishCard();
}

void HandController::returnFinishCard() {
    finishAsked = false;
    finishWrong = false;
    if (!finishId_)
        return;
    const int id = std::exchange(finishId_, 0);
    finishCode = "";
    wrongdecralre_ = false;
    putBack(id, finishFrom_);
    hand_[find(id)].origin = "";
    relay();
    emit returned();
}

void HandController::takeFinishCardToPile() {
    pendingCode = "";
    pendingOnFinish = false;
    isdeclared = false;
    wrongdecralre_ = false;
}

void HandController::DropPopupOpen() {
    if (!canplay)
        return;
    if (texts_.confirmsDrop)
        dropAsked = true;
    else
        confirmDrop();
}

void HandController::confirmDrop() {
    dropAsked = false;
    if (!canplay)
        return;
    link_.sendHand("pack-game", handJson());
    closeHand();
}

void HandController::declareBack() {
    if (!declarebackShown)
        return;
    link_.sendHand("declare-back", handJson());
    closeHand();
}

bool HandController::isJokerCode(const QString& code) const {
    return isJoker(code, wildRank_);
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

void HandController::relay() {
    CheckAfterEveryMove();
    QList<HandCardRow> rows(hand_.size());
    QList<GroupRow> labels;
    int slot = 0, raised = 0;
    for (int group = 0; group < 6; ++group) {
        if (ids_[group].isEmpty())
            continue;
        labels += GroupRow{group, slot, static_cast<int>(ids_[group].size()), check_.label(group),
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
    count = slot + (finishId_ ? 1 : 0);
    raisedCount = raised;
}

int HandController::find(int cardId) const {
    for (size_t at = 0; at < hand_.size(); ++at)
        if (hand_[at].id == cardId)
            return static_cast<int>(at);
    return -1;
}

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

void HandController::putBack(int cardId, Place place) {
    if (place.group < 0)
        place = {0, 0};
    auto& group = ids_[place.group];
    group.insert(std::clamp<int>(place.index, 0, group.size()), cardId);
}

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
    pending_ = Pending{cardId, code, from, onFinish};
    pendingCode = code;
    pendingOnFinish = onFinish;
    link_.dropCard(code, handJson());
    play("discard.wav");
}
