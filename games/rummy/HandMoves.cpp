/*
 * Turns the player's presses and drags into new arrangements of the hand and requests to the
 * table's link. Each action first checks the turn, the card count or canplay as it needs, and
 * warns or does nothing when it may not go on. Drags work on ids_ directly, with dragStart_ as the
 * way back. A finish takes two steps: the card goes to the desk, then the answer to the question
 * either discards it or returns it to its group.
 */
#include "games/rummy/HandController.h"
#include "games/rummy/TableLink.h"

// What the player does with the hand: draw, tap, drag, group, discard, finish, drop and declare back.

using namespace rummy;

namespace {
const QString waitForTurn = "Please Wait For Your Chaal";
const QString fullHand = "You already have 14 cards, Please Discard a Card";
const QString drawFirst = "You have 13 cards, please draw a card to discard.";
const QString sixGroups = "You already have 6 groups";
const QString noJokerPick = "You cannot pick joker card";
} // namespace

void HandController::pressDeck() {
    if (!ischaal || declaring)
        return warn(waitForTurn);
    if (count != 13)
        return warn(fullHand);
    if (!getcard)
        return; // a card is on its way
    // Cleared before the request, so a second press asks for nothing while the card is on its way.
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
    // Refused before getcard is cleared, so the player can still draw from the deck.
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

// The target index is read before the dragged card is removed. In A B C D, dragging A over C gives
// B C A D, and dragging D over B gives A D B C.
void HandController::hover(int cardId, int overCardId) {
    if (cardId != dragged_ || cardId == overCardId || !holdsCard(overCardId))
        return;
    const Place target = placeOf(overCardId);
    const Place from = placeOf(cardId);
    ids_[from.group].removeAt(from.index);
    ids_[target.group].insert(std::min<int>(target.index, ids_[target.group].size()), cardId);
    relay();
}

// Over the hand, the order that hover() built is kept. Discarding and finishing need canplay, no
// discard still waiting and 14 cards; a new group needs none of these.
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

// The card is taken out before the search, so a card that was alone in its group frees that group.
// With six groups in use it then simply lands there again, without a warning. The caller runs
// relay().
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
    // Must run before declarable() is read, so that the check covers the thirteen cards without
    // the one on the desk.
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
    // Tested before any card is taken out, so six filled groups are refused even if the raised
    // cards would empty one. It also guarantees that the search for an empty group below ends.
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
    // Only the first raised card from the left goes. Returning at once matters, because discard()
    // changes the lists being walked.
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
    // With finishInvalid set, a hand with fewer than 13 valid cards gets its card back here and
    // never reaches the server.
    if (!texts_.finishInvalid.isEmpty() && check_.validCards < 13) {
        warn(texts_.finishInvalid);
        returnFinishCard();
        return;
    }
    isdeclared = true;
    finishAsked = false;
    // finishId_ must be 0 before discard() removes the card, or relay() would look up a desk card
    // that is no longer in the hand.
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

// Closes the question even when no card lies on the desk. The card is back in a group before
// relay(), since a card that is neither grouped nor on the desk would get a blank row.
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
}

// The card itself left the hand in discard(), so only the marks of the finish are cleared and play
// continues with thirteen cards.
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

// Also called directly when the variant asks no question. closeHand() clears canplay, so a second
// call sends nothing.
void HandController::confirmDrop() {
    dropAsked = false;
    if (!canplay)
        return;
    link_.sendHand("pack-game", handJson());
    closeHand();
}

// closeHand() hides the offer, so the hand is sent back once per offer.
void HandController::declareBack() {
    if (!declarebackShown)
        return;
    link_.sendHand("declare-back", handJson());
    closeHand();
}

bool HandController::isJokerCode(const QString& code) const {
    return isJoker(code, wildRank_);
}
