/*
 * Plays point rummy from the table list to the result and checks three things against each other:
 * the hand and table models, the items drawn in the scene, and the messages the sandbox server
 * received. Most tests script the cards first, since the deal takes them from there, then sit
 * down, wait for the turn and act by taps and drags. Time moves only as the test advances it, so
 * single frames of a flight or a landing can be examined. Later tests cover refusals, a lost link,
 * a seat still held and the practice table.
 */
#include "tests/journeys/rummy/RummyJourney.h"
#include "uikit/navigation/GameSelection.h"

#include <QTest>

namespace {

using testing::ElementsAre;

struct PointRummy : RummyJourney {
    /// Seats the player at a table through the list and waits for the dealt hand.
    void sitDown(const QString& tab = "seatTabs0") {
        launchInto("PointTable.trelo");
        waitForItem("play0");
        tap(tab);
        advance(0.5s);
        picture("list");
        tap("play1");
        waitForScene("Rummy_13.trelo");
        // Stopping at exactly 4 puts the picture below at the same moment of the countdown in each
        // run.
        waitFor("the countdown", [&] { return table()->joinShown.value() && table()->join.value() == "4"; });
        picture("waiting");
        waitForDeal();
    }
};

TEST_F(PointRummy, AValidDeclarationWinsAndTheNextGameIsDealt) {
    // The hand lacks one card of a valid declaration, and bpj, the card the deck will give,
    // completes it.
    script("rummy", nearlyDone, {}, {"bpj"});
    sitDown();
    EXPECT_EQ(sent("/rummy", "get-table").first().keys,
              (QStringList{"user_id", "token", "no_of_players", "boot_value"}));
    EXPECT_EQ(sent("/rummy", "get-table").first().args[0].toObject()["no_of_players"].toString(), "2");
    picture("dealt");

    // Raised cards form a group of their own; dragging puts a card where another was.
    tap(card("rpk"));
    tap(card("blk"));
    tap(card("rsk"));
    EXPECT_EQ(hand()->raisedCount, 3);
    tap("groupButton");
    advance(0.5s);
    EXPECT_EQ(hand()->groupLabels.size(), 5);
    // A card put down where it was picked up was only tapped.
    const QPoint two = centreOf(card("bl2")).toPoint();
    // The press, moves and release are sent one by one because the path matters: the card travels
    // 120 units up and returns to the very point it left, which has to count as a tap and raise
    // it.
    QTest::mousePress(&window(), Qt::LeftButton, {}, two);
    for (const QPoint step : {QPoint(0, -60), QPoint(0, -120), QPoint(0, -60), QPoint(0, 0)}) {
        QTest::mouseMove(&window(), two + step);
        advance(0.05s);
    }
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, two);
    advance(0.2s);
    EXPECT_EQ(hand()->raisedCount, 1);
    // A second tap lowers the card again; left raised, it would go into the group made of the
    // three sevens.
    tap(card("bl2"));
    for (const char* code : {"rs7", "bl7", "bp7"})
        tap(card(code));
    tap("groupButton");
    advance(0.5s);
    EXPECT_EQ(hand()->groupLabels.size(), 5) << "the group of diamonds is empty now";
    // Dropping a card on New_Group gives it a group of its own, so five become six. Dropping it
    // onto rp5 afterwards empties that group, and the count falls back to five.
    dragCard("rp6", "New_Group");
    EXPECT_EQ(hand()->groupLabels.size(), 6);
    EXPECT_EQ(hand()->groupLabels[5].label, "Invalid (6)");
    dragOnto("rp6", "rp5");
    EXPECT_EQ(hand()->groupLabels.size(), 5);
    EXPECT_EQ(hand()->groupLabels[0].label, "Pure Sequence") << "with two pure runs the hand is valid";
    picture("grouped");

    drawFromDeck();
    EXPECT_EQ(sent("/rummy", "get-card").size(), 1);
    EXPECT_TRUE(handCodes().contains("bpj"));
    // The card follows the finger and the run makes way for it.
    drag(centreOf(card("bpj")), centreOf(card("bp10")) - QPointF(20, 0), [&] {
        advance(0.2s);
        picture("dragging");
        EXPECT_EQ(hand()->groupLabels[3].count, 4) << "the jack joins the spades while still held";
    });
    advance(0.5s);
    // The hand holds 14 cards after the draw. The one put on the finish desk is the discard, and
    // the other 13 are what gets declared.
    dragCard("bl2", "FinishDesk");
    waitFor("the question", [&] { return hand()->finishAsked.value(); });
    EXPECT_EQ(hand()->finishWrong, false);
    picture("finish");
    tap("finishYes");
    traffic.settle();
    advance(1s);

    const auto drops = sent("/rummy", "drop-card");
    ASSERT_EQ(drops.size(), 1);
    // Codes are lower case in the hand and upper case in the messages, so the same card is bl2
    // here and BL2 to the server.
    EXPECT_EQ(drops.first().args[0].toObject()["card"].toString(), "BL2");
    EXPECT_EQ(drops.first().keys, (QStringList{"card", "user_id", "token", "json"}));
    const auto declared = sent("/rummy", "declare");
    ASSERT_EQ(declared.size(), 1);
    EXPECT_EQ(cardsIn(declared.first()).size(), 13);
    EXPECT_FALSE(cardsIn(declared.first()).contains("BL2"));
    // A valid hand must go out by declare alone; this is the event that a wrong declaration sends
    // instead, spelled as the server knows it.
    EXPECT_TRUE(sent("/rummy", "wrong-delclare").isEmpty());

    waitForResult();
    EXPECT_EQ(textOf("resultStatus0"), "Winner");
    waitForText("New game starts in");
    picture("result");

    waitForNextGame();
    EXPECT_EQ(sent("/rummy", "start-game").size(), 1);
    waitForDeal();
    // The hand is fetched once for each game, so two calls mean that the second deal was really
    // read anew.
    EXPECT_EQ(sent("/rummy", "my-card").size(), 2);
    EXPECT_EQ(handCount(), 13) << "the first game's cards are gone";
    picture("second game");
}

TEST_F(PointRummy, AWrongDeclarationADropAndDeclaringBack) {
    // No finish can be valid with this hand, so the desk has to ask before it lets the player
    // declare.
    script("rummy", scattered, {}, {"rp3"});
    sitDown();
    drawFromDeck();
    dragCard("bl7", "FinishDesk");
    waitFor("the question", [&] { return hand()->finishAsked.value(); });
    EXPECT_TRUE(hand()->finishWrong);
    waitForText("Declare anyway?");
    picture("wrong declaration");
    tap("finishYes");
    traffic.settle();
    EXPECT_EQ(sent("/rummy", "wrong-delclare").size(), 1);
    EXPECT_TRUE(sent("/rummy", "declare").isEmpty());
    waitForResult();
    // A wrong declaration ends the game for the player under the same status as a drop, as the
    // second game shows.
    EXPECT_EQ(textOf("resultStatus0"), "Dropped");
    waitForNextGame();

    // The second game: a drop, after asking.
    waitForDeal();
    waitForTurn();
    tap("dropButton");
    waitFor("the question", [&] { return hand()->dropAsked.value(); });
    picture("drop");
    tap("dropYes");
    traffic.settle();
    EXPECT_EQ(sent("/rummy", "pack-game").size(), 1);
    // The drop comes before any draw, so the hand sent along still has 13 cards.
    EXPECT_EQ(cardsIn(sent("/rummy", "pack-game").first()).size(), 13);
    waitForResult();
    EXPECT_EQ(textOf("resultStatus0"), "Dropped");
    waitForNextGame();

    // The third: the computer declares on its first turn, and the player sends the hand back.
    script("rummy", scattered, nearlyDone, {"rp3", "bpj"}, "rs3", "bl9", 1);
    // The scripted draws go out in turn: rp3 to the player, who discards it below, then bpj to the
    // computer, whose nearly finished hand it completes.
    waitForDeal();
    drawFromDeck();
    dragCard("rp3", "Discard_Area");
    traffic.settle();
    // The computer has to play its turn and declare before the button appears, hence the longer
    // limit.
    waitForItem("declareBackButton", 30s);
    EXPECT_TRUE(shows("declareBackNotice"));
    EXPECT_FALSE(shows("dropButton"));
    picture("declare back");
    tap("declareBackButton");
    traffic.settle();
    EXPECT_EQ(sent("/rummy", "declare-back").size(), 1);
    waitForResult();
    EXPECT_EQ(textOf("resultStatus1"), "Winner");
    EXPECT_EQ(textOf("resultStatus0"), "Looser");
}

} // namespace

namespace {

TEST_F(PointRummy, ATurnThatRunsOutTakesBackTheFinishAndDiscardsTheDrawnCardOnce) {
    script("rummy", scattered, {}, {"rp3"});
    sitDown();
    drawFromDeck();
    dragCard("bl7", "FinishDesk");
    waitFor("the question", [&] { return hand()->finishAsked.value(); });
    picture("finish left open");
    // The card on the desk stands above the desk's name.
    const QQuickItem* finish = waitForItem("finishCard");
    const QQuickItem* label = waitForItem("finishLabel");
    EXPECT_FALSE(finish->mapRectToScene(finish->boundingRect())
                     .intersects(label->mapRectToScene(label->boundingRect())));
    // 32 seconds outlast the turn while the finish question is still unanswered.
    advance(32s);
    waitFor("the turn to pass", [&] { return !hand()->ischaal.value(); });
    advance(1s);
    // Traffic is settled before counting, so that a second discard sent late would still be seen.
    traffic.settle();
    const auto drops = sent("/rummy", "drop-card");
    ASSERT_EQ(drops.size(), 1);
    // The player drew rp3 and laid bl7 on the desk. Time running out must return bl7 to the hand
    // and give up rp3, which leaves 13 cards.
    EXPECT_EQ(drops.first().args[0].toObject()["card"].toString(), "RP3") << "the drawn card goes";
    EXPECT_EQ(handCount(), 13);
    EXPECT_TRUE(handCodes().contains("bl7")) << "the finish card came back";
    EXPECT_FALSE(handCodes().contains("rp3"));
    EXPECT_FALSE(hand()->finishAsked);
    picture("auto discard");
}

TEST_F(PointRummy, OutOfTurnTheDeckWarnsAndAJokerOnThePileCannotBePicked) {
    // The last two codes set the wild card and the open card. Both are threes, so the bp3 on the
    // pile counts as a joker.
    script("rummy", scattered, {}, {"rp3"}, "rs3", "bp3");
    sitDown();
    waitForTurn();
    tap("pile");
    waitForToast("You cannot pick joker card");
    // The table itself turns the pick down: no request reaches the server.
    EXPECT_TRUE(sent("/rummy", "get-drop-card").isEmpty());
    tap("deck");
    waitFor("the drawn card", [&] { return handCount() == 14; });
    // With 14 cards in hand a second draw must be refused on the spot; the count of get-card
    // further down proves that nothing was sent.
    tap("deck");
    advance(0.2s);
    EXPECT_EQ(textOf("warning"), "You already have 14 cards, Please Discard a Card");
    tap(card("rp3"));
    tap("discardButton");
    // The discard lands on the pile without covering the pile's name, from its first frame on.
    for (int frame = 0; frame < 30; ++frame) {
        const QQuickItem* top = waitForItem("pileTop");
        const QQuickItem* label = waitForItem("pileLabel");
        ASSERT_FALSE(
            top->mapRectToScene(top->boundingRect()).intersects(label->mapRectToScene(label->boundingRect())))
            << "frame " << frame << " of the landing";
        if (frame == 2)
            picture("discard landing");
        // Moving one frame at a time checks each position of the landing, not just where the card
        // comes to rest.
        advance(ManualClock::frame);
    }
    traffic.settle();
    advance(0.5s);
    EXPECT_EQ(sent("/rummy", "drop-card").size(), 1);
    EXPECT_EQ(handCount(), 13);
    waitFor("the computer's turn", [&] { return !hand()->ischaal.value(); });
    tap("deck");
    advance(0.2s);
    EXPECT_EQ(textOf("warning"), "Please Wait For Your Chaal");
    picture("out of turn");
    // Three taps on the deck, one draw: the taps with a full hand and out of turn sent nothing.
    EXPECT_EQ(sent("/rummy", "get-card").size(), 1);
    // The warning and the toast stand clear of the middle's names, the moves, the game's captions and the
    // hand.
    ASSERT_TRUE(shows("warning"));
    EXPECT_TRUE(shows("tableToast"));
    EXPECT_EQ(crowded({"warning", "tableToast", "toast"},
                      {"deckLabel", "pileLabel", "finishLabel", "dropButton", "groupButton", "discardButton",
                       "gameidtext", "sockettimertext", "ownSeat", "handCard"},
                      0),
              QStringList());
}

TEST_F(PointRummy, AComputersCardsFlyAboveTheTableAndItsPlatesBetweenTheDeckItsSeatAndThePile) {
    script("rummy", scattered, {}, {"rp3"});
    sitDown();
    drawFromDeck();
    tap(card("rp3"));
    tap("discardButton");
    const QStringList table{"seat1",     "seat2",        "seat3",           "seat4",
                            "seat5",     "ownSeat",      "wildJoker",       "deck",
                            "deckLabel", "Discard_Area", "pileTop",         "pile",
                            "pileLabel", "FinishDesk",   "placeholderCard", "hand"};
    // Where a card flies from and to: a seat's picture, 40 and 46 units into its place; the deck; the pile.
    QMap<QString, QPointF> points{{"deck", waitForItem("deck")->mapToScene({})},
                                  {"pile", waitForItem("pile")->mapToScene({})}};
    // Any plate found is stored under the one name "seat". This table has two players, so that is
    // the computer's place, whichever number it carries.
    for (int seat = 1; seat <= 5; ++seat)
        if (const QQuickItem* plate = find("seat" + QString::number(seat)))
            points["seat"] = plate->mapToScene({40, 46});
    // Names the place where a flight starts or ends. The card keeps both points in its parent's
    // units, so they are mapped to the scene and matched to within one unit. A point that matches
    // nothing comes back as coordinates, which then show up in the failed comparison.
    const auto pointOf = [&](const QQuickItem* card, const char* end) {
        const QPointF at = card->parentItem()->mapToScene(card->parentItem()->property(end).toPointF());
        for (auto point = points.cbegin(); point != points.cend(); ++point)
            if (QLineF(at, point.value()).length() < 1)
                return point.key();
        return QString("(%1, %2)").arg(at.x()).arg(at.y());
    };

    // The computer draws, and its card flies from the deck to its seat; it discards, and one flies to the
    // pile.
    QStringList flown;
    for (int flight = 0; flight < 2; ++flight) {
        waitFor("a card in flight", [&] { return shows("flyingCard"); });
        flown += pointOf(find("flyingCard"), "start") + " to " + pointOf(find("flyingCard"), "end");
        int frames = 0;
        // The limit of 60 frames ends the loop if a card never lands.
        for (; shows("flyingCard") && frames < 60; ++frames) {
            EXPECT_THAT(drawnOver("flyingCard", table), testing::IsEmpty())
                << "flight " << flight << ", frame " << frames;
            if (frames == 12)
                picture(flight == 0 ? "drawn card in flight" : "discard in flight");
            advance(ManualClock::frame);
        }
        // A flight of 12 frames or fewer would have ended before its picture was taken.
        EXPECT_GT(frames, 12);
    }
    EXPECT_THAT(flown, testing::ElementsAre("deck to seat", "seat to pile"));
}

TEST_F(PointRummy, ThePlayersCardsComeFromTheDeckAndThePileWhereTheyLie) {
    script("rummy", scattered, {}, {"rp3"});
    sitDown();
    // Where a card of the hand sets out from: its own point, in the hand's units, as the table shows it.
    const auto from = [&](const QQuickItem* held) {
        return held->parentItem()->mapToScene(held->property("from").toPointF());
    };
    const QPointF deck = waitForItem("deck")->mapToScene({});
    const QPointF pile = waitForItem("pile")->mapToScene({});
    // The origin is compared, not the card's present place, so the check holds however far the
    // card has already moved.
    EXPECT_LT(QLineF(from(card("rp2")), deck).length(), 1) << "dealt from the deck";
    waitForTurn();
    tap("pile");
    waitFor("the picked card", [&] { return handCount() == 14; });
    picture("picked card on its way");
    EXPECT_LT(QLineF(from(card("bl9")), pile).length(), 1) << "picked from the pile";
}

TEST_F(PointRummy, APickEmptiesTheOpenPileUntilTheNextDiscard) {
    script("rummy", scattered, {}, {}, "rs3", "bl9");
    sitDown();
    waitForTurn();
    // Clears the calls recorded so far; otherwise a status read during the deal would satisfy the
    // wait below.
    sandbox.forget();
    tap("pile");
    waitFor("the picked card", [&] { return handCount() == 14; });
    EXPECT_TRUE(handCodes().contains("bl9"));
    // The pick makes the server ask every seat to read the table's status, which has no open card now.
    waitFor("the status after the pick", [&] { return !sandbox.calls("api/rummy/status").isEmpty(); });
    advance(0.6s);
    tap(card("rp2"));
    tap("discardButton");
    // The pile was empty after the pick, so the player's own discard must become its new open
    // card.
    waitFor("the discard on the pile", [&] { return table()->pileCard.value() == "rp2"; });
}

TEST_F(PointRummy, OnASixSeatTableNoPlateCrowdsAnotherOrCoversTheHeaderOrTheCards) {
    sitDown("seatTabs1");
    waitFor("the hand", [&] { return handCount() == 13; });
    EXPECT_EQ(crowded({"seat1", "seat2", "seat3", "seat4", "seat5"},
                      {"back", "titleRoom", "soundToggle", "musicToggle", "placeholderCard", "Discard_Area",
                       "FinishDesk", "hand", "ownSeat", "dropButton"}),
              QStringList());

    // While a card is held, the zone for a new group opens clear of the seats and of the middle.
    QQuickItem* first = findAll("handCard").first();
    // Finds the leftmost card by position, since the order in which the items are found need not
    // be the order on screen.
    for (QQuickItem* item : findAll("handCard"))
        if (centreOf(item).x() < centreOf(first).x())
            first = item;
    // The checks run while the card is still held 80 units above its place, because the zone is
    // there only during a drag.
    drag(centreOf(first), centreOf(first) - QPointF(0, 80), [&] {
        ASSERT_TRUE(shows("New_Group"));
        picture("new group");
        EXPECT_EQ(crowded({"New_Group", "seat1", "seat2", "seat3", "seat4", "seat5"},
                          {"placeholderCard", "Discard_Area", "FinishDesk", "hand", "ownSeat"}),
                  QStringList());
    });
}

TEST_F(PointRummy, ASeatStillHeldOpensAgainFromTheList) {
    sitDown("seatTabs1");
    EXPECT_EQ(sent("/rummy", "get-table").first().args[0].toObject()["no_of_players"].toString(), "6");
    picture("six seats");
    // Opening another scene directly, without the back button, leaves the seat taken on the
    // server.
    open("HomePage.trelo");
    waitForScene("HomePage.trelo");
    open("PointTable.trelo");
    // Nothing is tapped in the list this time: the held seat alone leads on to the table.
    waitForScene("Rummy_13.trelo");
    EXPECT_EQ(sandbox.calls("api/rummy/get_table_master").size(), 3);
    waitFor("the seats", [&] { return table()->seats.size() == 6 && !table()->seats[1].empty; });
    EXPECT_EQ(preferences->text("Getpointplayer"), "6");
}

TEST_F(PointRummy, RefusalsSendThePlayerHome) {
    // The list refuses a player with nothing in the wallet.
    launchInto("PointTable.trelo", 0);
    waitForToast("Please add cash to play");
    EXPECT_FALSE(shows("play0"));

    // The table refuses a player who cannot cover its boot: the message, and home 1.5 s later.
    const auto poor = sandbox.createPlayer(10);
    // The scenes take the player's identity from the preferences, so a new id and token make the
    // next one opened act for another player.
    preferences->set("id", poor.id);
    preferences->set("token", poor.token);
    open("PointTable.trelo");
    waitForItem("play4");
    tap("play4");
    waitForToast("Insufficient Wallet Amount");
    waitForScene("HomePage.trelo");
    // Even a refused player leaves the table with a message. The count runs on through the test,
    // so the next refusal brings it to 2.
    EXPECT_EQ(sent("/rummy", "leave-table").size(), 1);

    // A status of 403: the player is no longer on the table.
    const auto rich = sandbox.createPlayer(1000);
    preferences->set("id", rich.id);
    preferences->set("token", rich.token);
    open("PointTable.trelo");
    waitForItem("play0");
    // The refusal stands for every status call until mend() lifts it, so a repeated request cannot
    // slip through.
    sandbox.refuse("api/rummy/status", 403, "You are not on this table", Sandbox::always);
    tap("play0");
    waitFor("the table to be left", [&] { return sent("/rummy", "leave-table").size() == 2; });
    waitForScene("HomePage.trelo");
    EXPECT_FALSE(sandbox.calls("api/rummy/status").isEmpty());
    sandbox.mend();
}

TEST_F(PointRummy, WithTheLinkDownLeavingGoesHomeAtOnce) {
    sitDown();
    sandbox.dropSockets("/rummy");
    waitForText("Disconnected");
    picture("disconnected");
    // No server can answer now, so going home must not depend on a reply to leaving.
    tap("back");
    waitForScene("HomePage.trelo");
}

} // namespace

namespace {

TEST_F(PointRummy, PracticeIsAFreeTwoSeatTable) {
    launchInto("HomePage.trelo");
    // Starts practice directly, with neither the lobby tile nor the table list in between.
    GameSelection::PracticeRummy();
    waitForScene("Rummy_13.trelo");
    waitForDeal();
    const auto join = sent("/rummy", "get-table").first().args[0].toObject();
    EXPECT_EQ(join["no_of_players"].toString(), "2");
    // The boot travels as the text "00", not as a number, and the comparison is with that exact
    // text.
    EXPECT_EQ(join["boot_value"].toString(), "00");
    EXPECT_EQ(table()->seats.size(), 2);
}

} // namespace
