#pragma once

#include "games/rummy/HandController.h"
#include "games/rummy/RummyTable.h"
#include "tests/driver/Journey.h"

// A hand one card from a declaration: two pure runs, two sets and the two of clubs; the jack of spades
// on the deck completes the run of spades.
inline const QStringList nearlyDone{"rp4", "rp5", "rp6", "bp8", "bp9", "bp10", "rs7",
                                    "bl7", "bp7", "rpk", "blk", "rsk", "bl2"};
// Nothing in it fits, for 80 points.
inline const QStringList scattered{"rp2", "rp9", "rsq", "bl4", "bl10", "bpk", "bp6",
                                   "rs6", "blj", "rpa", "bp3", "rs9",  "bl7"};

/// What the rummy journeys share: a deal scripted at the sandbox, the hand and table behind the screen,
/// and moving cards by their codes.
class RummyJourney : public Journey {
protected:
    /// The next deal of a game ("rummy", "rummy_pool", "rummy_deal"): the player's cards, a computer's, the
    /// wild joker, the pile's first card, the deck's first cards and on which turn a computer declares.
    void script(const QString& game, const QStringList& mine, const QStringList& computer = {},
                const QStringList& deck = {}, const QString& joker = "rs3", const QString& pile = "bl9",
                int computerDeclaresOnTurn = -1) {
        QJsonArray hands;
        hands.append(QJsonArray::fromStringList(mine));
        if (!computer.isEmpty())
            hands.append(QJsonArray::fromStringList(computer));
        QJsonObject outcome{
            {"hands", hands}, {"deck", QJsonArray::fromStringList(deck)}, {"joker", joker}, {"pile", pile}};
        if (computerDeclaresOnTurn >= 0)
            outcome["computerDeclares"] = QJsonArray{computerDeclaresOnTurn};
        sandbox.nextOutcome(game, outcome);
    }

    RummyTable* table() {
        QQuickItem* scene = waitForItem("hand");
        return qobject_cast<RummyTable*>(
            scene->parentItem()->parentItem()->property("table").value<QObject*>());
    }

    HandController* hand() {
        return qobject_cast<HandController*>(waitForItem("hand")->property("hand").value<QObject*>());
    }

    int handCount() { return findAll("handCard").size(); }

    QStringList handCodes() {
        QStringList codes;
        for (const QQuickItem* card : findAll("handCard"))
            codes += card->property("code").toString();
        return codes;
    }

    QQuickItem* card(const QString& code) {
        for (QQuickItem* item : findAll("handCard"))
            if (item->property("code").toString() == code)
                return item;
        throw Failure("No card " + code + " in the hand");
    }

    void waitForDeal(int cards = 13) {
        waitFor("the deal", [&] { return handCount() == cards; }, 60s);
        advance(3s); // the cards land and the labels show
    }

    void waitForTurn() {
        waitFor("the player's turn", [&] { return hand()->ischaal.value() && hand()->getcard.value(); }, 90s);
    }

    /// Draws from the deck and waits for the card.
    void drawFromDeck() {
        waitForTurn();
        tap("deck");
        waitFor("the drawn card", [&] { return handCount() == 14; });
        advance(0.6s);
    }

    void dragCard(const QString& code, const QString& target) {
        const QPointF to = target == "New_Group" ? newGroupPoint() : centreOf(waitForItem(target));
        drag(centreOf(card(code)), to);
        advance(0.5s);
    }

    /// Where the zone for a new group opens once a drag begins: to the right of the last group, or above
    /// the hand when that is too wide.
    QPointF newGroupPoint() {
        QQuickItem* view = waitForItem("hand");
        const double x = view->property("handLeft").toDouble() + view->property("handWidth").toDouble() +
                         view->property("groupGap").toDouble();
        if (x + 120 <= view->width())
            return view->mapToScene({x + 60, 83});
        return view->mapToScene(view->property("newGroupPlace").toRectF().center());
    }

    /// Drags a card onto another, which it takes the place of.
    void dragOnto(const QString& code, const QString& other) {
        drag(centreOf(card(code)), centreOf(card(other)) - QPointF(20, 0));
        advance(0.5s);
    }

    /// The events of a name that the player's socket sent.
    QList<Sandbox::Event> sent(const QString& nsp, const QString& name) { return sandbox.events(nsp, name); }

    static QStringList cardsIn(const Sandbox::Event& event) {
        QStringList cards;
        for (const QJsonValue group :
             json::parse(event.args[0].toObject()["json"].toString().toUtf8()).toArray())
            for (const QJsonValue card : group.toObject()["cards"].toArray())
                cards += card.toString();
        return cards;
    }

    /// With `nearlyDone` dealt and the jack of spades on the deck: groups, draws and declares.
    void declareNearlyDone() {
        for (const char* code : {"rpk", "blk", "rsk"})
            tap(card(code));
        tap("groupButton");
        for (const char* code : {"rs7", "bl7", "bp7"})
            tap(card(code));
        tap("groupButton");
        drawFromDeck();
        dragOnto("bpj", "bp10");
        dragCard("bl2", "FinishDesk");
        waitFor("the question", [&] { return hand()->finishAsked.value(); });
        tap("finishYes");
        traffic.settle();
    }

    void waitForResult() {
        waitFor("the result", [&] { return table()->resultShown.value(); }, 90s);
        advance(1s);
    }

    void waitForNextGame() {
        waitFor("the next game", [&] { return !table()->resultShown.value(); }, 60s);
    }
};
