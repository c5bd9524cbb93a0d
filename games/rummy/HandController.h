#pragma once

#include "engine/Behaviour.h"
#include "engine/Rows.h"
#include "games/rummy/HandRules.h"

class TableLink;

/// The words that differ between the variants.
struct HandTexts {
    QString finishWith13 = "You have 13 cards, please draw a card from deck and then Finsish the game.";
    QString finishWithJoker = "Cannot Declare with Joker";
    /// Empty when a hand that is not valid may still be declared (as a wrong declaration).
    QString finishInvalid;
    /// Asks to confirm a drop before "pack-game" goes.
    bool confirmsDrop = true;
    /// A finish that is not a valid declaration is taken as a discard instead of a wrong declaration.
    bool refusesWrongDeclare = false;
};

/// A card of the hand as the view lays it out. `slot` counts from the left over the whole hand and `group`
/// over the groups that hold cards, so the view needs no rule of its own.
struct HandCardRow {
    int cardId = 0;
    QString code;
    int group = 0;
    int slot = 0;
    bool raised = false;
    bool joker = false;
    /// Where it comes from when it appears: "deal", "deck", "pile" or "" (back from the finish desk).
    QString origin;
    /// Its place in the deal, for the stagger.
    int order = 0;
    RECORD(cardId, code, group, slot, raised, joker, origin, order)
};

/// The label under a group that holds cards.
struct GroupRow {
    int group = 0;
    int firstSlot = 0;
    int count = 0;
    QString label;
    bool valid = false;
    RECORD(group, firstSlot, count, label, valid)
};

/// The player's thirteen or fourteen cards in up to six groups: dealing, dragging, grouping, drawing,
/// discarding, finishing, declaring and dropping, with the check of every group after each change. It sends
/// nothing itself but asks the table's link; the pool and deal tables change a few texts and the finish.
class HandController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A table makes its own hand")
    ROWS(HandCardRow, cards)
    ROWS(GroupRow, groupLabels)
    SHOWN(int, count, 0)
    SHOWN(QString, warning)
    SHOWN(bool, warningShown, false)
    SHOWN(int, raisedCount, 0)
    /// The card on the finish desk, and whether the question about it is open.
    SHOWN(QString, finishCode)
    SHOWN(bool, finishAsked, false)
    /// The question asks about a hand that is not valid (the point table's second confirmation).
    SHOWN(bool, finishWrong, false)
    /// A discard that waits for the server, shown on the pile meanwhile.
    SHOWN(QString, pendingCode)
    SHOWN(bool, pendingOnFinish, false)
    SHOWN(bool, ischaal, false)
    SHOWN(bool, getcard, false)
    SHOWN(bool, isdeclared, false)
    SHOWN(bool, gamestart, false)
    SHOWN(bool, canplay, true)
    SHOWN(bool, dropShown, true)
    SHOWN(bool, dropAsked, false)
    SHOWN(bool, declarebackShown, false)
    SHOWN(bool, groupShown, true)
    SHOWN(bool, discardShown, true)
    /// The three ticks: an impure sequence, a pure sequence, every group valid.
    SHOWN(bool, impureTick, false)
    SHOWN(bool, pureTick, false)
    SHOWN(bool, allValidTick, false)
    SHOWN(QString, wildcardname)
    /// The drawn card, for the view's highlight.
    SHOWN(int, drawnId, 0)

public:
    using Texts = HandTexts;

    explicit HandController(TableLink& link, Texts texts = {}, QObject* parent = nullptr);

    // From the table
    /// Takes the dealt hand and lays it out by suit.
    void deal(const QStringList& codes);
    void setWildCard(const QString& code);
    /// The player's turn begins (after the table's short wait) or passes to another.
    void grantTurn();
    void endTurn();
    /// Brings the card that the server gave into the hand; an empty code is a refusal.
    void InatntiateSingleCard(const QString& code, const QString& message);
    /// The server's answer to the last "drop-card".
    void onDropCard(int code, const QString& message);
    /// Another player has declared: the hand may be sent back.
    void offerDeclareBack();
    /// The game is over for this hand: no more moves.
    void closeHand();
    /// Forgets the game, ready for the next deal.
    void reset();
    /// A turn ran out with 14 cards: take back a finish and discard the drawn card, once.
    void autoChaal();
    /// Discards a card at once, without waiting for the server.
    void AutoDiscardCard(int cardId);
    void showtoastmessage(const QString& text);
    /// Shown on the table's warning label for 2 seconds.
    void warn(const QString& text);

    bool holdsCard(int cardId) const { return find(cardId) >= 0; }
    const rummy::Groups& groups() const { return groups_; }
    QByteArray handJson() const;
    const rummy::HandCheck& check() const { return check_; }
    /// The card on the open pile, which may not be picked when it is a joker.
    QString discardedcard;
    /// Set for a second after the deck was pressed, so that the pile does not redraw under the draw.
    bool placeholderclicked = false;
    /// Another player's declaration is under way.
    bool declaring = false;

    // From the view
    Q_INVOKABLE void pressDeck();
    Q_INVOKABLE void pressPile();
    Q_INVOKABLE void tapCard(int cardId);
    /// While a card is dragged over another, it takes that card's place so that its neighbours make way.
    Q_INVOKABLE void hover(int cardId, int overCardId);
    Q_INVOKABLE void beginDrag(int cardId);
    /// `zone` is "Discard_Area", "FinishDesk", "New_Group", "hand" (over the cards) or "" (anywhere else).
    Q_INVOKABLE void release(int cardId, const QString& zone);
    Q_INVOKABLE void clickedgroupbutton();
    Q_INVOKABLE void clickeddiscard();
    Q_INVOKABLE void Finishyes();
    Q_INVOKABLE void Finishwrongyes();
    Q_INVOKABLE void finishno();
    Q_INVOKABLE void DropPopupOpen();
    Q_INVOKABLE void confirmDrop();
    Q_INVOKABLE void cancelDrop() { dropAsked = false; }
    Q_INVOKABLE void declareBack();
    Q_INVOKABLE bool isJokerCode(const QString& code) const;

    /// Runs the check of every group and refreshes the labels; after every change of the hand.
    void CheckAfterEveryMove();
    /// The label under a group that holds cards; a variant may word it its own way.
    virtual QString groupLabel(int group) const { return check_.label(group); }

signals:
    /// A card left the hand for the open pile.
    void discarded(const QString& code);

protected:
    /// What happens when the server accepts the finishing card.
    void finishAccepted(const QString& code);
    void sendDeclaration(bool valid);
    void returnFinishCard();
    void takeFinishCardToPile();

    TableLink& link_;
    Texts texts_;

private:
    struct Place {
        int group = -1;
        int index = -1;
    };
    struct HandCard {
        int id = 0;
        QString code;
        bool raised = false;
        QString origin;
        int order = 0;
    };
    struct Pending {
        int id = 0;
        QString code;
        Place from;
        bool onFinish = false;
    };

    /// Completes a discard that the server accepted.
    void DiscardAfterONResponse(const Pending& pending);
    /// Takes back a discard that the server refused.
    void MoveCardBack(const Pending& pending, const QString& message);
    int find(int cardId) const;
    Place placeOf(int cardId) const;
    void takeOut(int cardId);
    void putBack(int cardId, Place place);
    int addCard(const QString& code, const QString& origin, int order);
    void removeCard(int cardId);
    void lowerAll();
    void discard(int cardId, bool onFinish);
    void startGroup(int cardId);
    void layOnFinishDesk(int cardId);
    void relay();

    std::vector<HandCard> hand_;
    std::array<QList<int>, 6> ids_;
    rummy::Groups groups_;
    rummy::HandCheck check_;
    int wildRank_ = 0;
    int nextId_ = 1;
    std::optional<Pending> pending_;
    /// The finish desk's card and where it came from.
    int finishId_ = 0;
    Place finishFrom_;
    /// The arrangement when the drag began, to restore when the card lands elsewhere.
    std::array<QList<int>, 6> dragStart_;
    int dragged_ = 0;
    bool wrongdecralre_ = false;
    /// Where the card that was asked for comes from, "deck" or "pile", until it has come.
    QString asked_;
    Subscription warningShown_;
    Subscription drawClick_;
    Subscription gameStarting_;
};
