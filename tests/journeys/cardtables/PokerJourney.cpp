/*
 * Plays poker at the sandbox's tables, through the screen and with the table object behind it read
 * directly. Rigged hands and moves make the streets repeatable, and the events the app sent show
 * what the server was really told. One group of tests covers play, a lost link, folding, leaving
 * and a wallet too small for the room. The other sits at tables of two to nine and checks at three
 * moments that nothing on the crowded table covers anything else.
 */
#include "games/cardtables/poker/PokerGameSocketManager.h"
#include "tests/driver/Journey.h"

namespace {

/// Poker against three of the sandbox's computers. The player asks for each hand and so acts first.
struct Poker : Journey {
    // Waits for the scene first, since the table object hangs on its "table" property. It is
    // looked up afresh on each call, so no pointer to it outlives a scene that has been left.
    PokerGameSocketManager* table() {
        return qobject_cast<PokerGameSocketManager*>(
            waitForItem("pokerScene")->property("table").value<QObject*>());
    }

    void waitForMyTurn() {
        // Both conditions are needed: the table's state says whose turn it is, and the panel says
        // that the buttons can be tapped. Seat 0 is the player's own. The long limit leaves time
        // for the computers to act.
        waitFor("the player's turn", [&] { return shows("buttonspanel") && table()->seats[0].turn; }, 90s);
        // The third middle card lands 0.72 s after the first.
        advance(0.8s);
    }

    QList<Sandbox::Event> sent(const QString& name) { return sandbox.events("/poker", name); }
};

/// A table of two to nine: the player and one to eight computers.
struct PokerSeats : Poker, testing::WithParamInterface<int> {
    // The parameter counts the player too, so a table of 9 has 8 others, in seats 1 to 8.
    int others() const { return GetParam() - 1; }

    // Each seat's plate, cards, and the bet, timer or winner mark under it; none may meet another seat's.
    QList<QStringList> seatParts() const {
        // Each inner list is one seat's group, since parts of the same seat may touch. A table of
        // three gives {seat1, seat1Status, cards1} and {seat2, seat2Status, cards2}.
        QList<QStringList> parts;
        for (int seat = 1; seat <= others(); ++seat) {
            const QString n = QString::number(seat);
            parts += QStringList{"seat" + n, "seat" + n + "Status", "cards" + n};
        }
        return parts;
    }

    QStringList everything() const {
        // One flat list, as the check against the screen's edges has no use for groups.
        QStringList names;
        for (const QStringList& parts : seatParts())
            names += parts;
        names += {"ownSeat",     "ownBet", "cards0",     "winnerMark0",
                  "middleCards", "pot",    "raisePanel", "buttonspanel"};
        return names;
    }

    // What the player reads and taps, which no seat may cover.
    static QStringList own() {
        return {"back",       "titleRoom",   "soundToggle",       "musicToggle", "ownSeat",
                "ownBet",     "cards0",      "winnerMark0",       "middleCards", "pot",
                "waiting",    "raiseSlider", "sliderRaiseButton", "foldButton",  "checkButton",
                "callButton", "raiseButton"};
    }

    // Each frame of the deal: a card on its way to a seat flies above the middle, the pot and every plate.
    void expectTheDealOnTop() {
        QStringList table{"middleCards", "pot", "waiting", "ownSeat", "ownBet", "raisePanel", "buttonspanel"};
        for (int seat = 1; seat <= others(); ++seat)
            table += {"seat" + QString::number(seat), "seat" + QString::number(seat) + "Status"};
        // The flying card exists only during the deal, so the frames are counted from its first
        // appearance.
        waitFor("the deal", [&] { return shows("seatCard"); });
        // The clock moves one frame at a time, so a card that slips under a plate for a single
        // frame is still caught.
        for (int frame = 0; frame < 150; ++frame) {
            EXPECT_THAT(drawnOver("seatCard", table), testing::IsEmpty())
                << "frame " << frame << " of the deal";
            if (frame == 15)
                picture("deal");
            advance(ManualClock::frame);
        }
    }

    void expectRoom(const QString& when) {
        // Both helpers return the names of the offending items, so comparing with an empty list
        // prints them when a check fails.
        EXPECT_EQ(crowded(seatParts(), own()), QStringList()) << when.toStdString();
        EXPECT_EQ(offScreen(everything()), QStringList()) << when.toStdString();
        for (int seat = 1; seat <= others(); ++seat)
            EXPECT_THAT(buttonsUnder("seat" + QString::number(seat)), testing::IsEmpty())
                << when.toStdString();
        // The player's bet hangs on his own plate, as each seat's hangs on its own, clear of his name,
        // balance and turn bar, of his cards and of his moves.
        if (shows("ownBet")) {
            // Here the meeting is wanted: with no margin the bet must touch its own plate, so the
            // list has to hold two entries and not be empty.
            EXPECT_THAT(crowded({"ownBet"}, {"ownSeat"}, 0), testing::SizeIs(2)) << when.toStdString();
            EXPECT_EQ(crowded({"ownBet"}, {"ownSeatName", "ownSeatAmount", "ownSeatTurn", "cards0",
                                           "raiseSlider", "sliderRaiseButton", "foldButton", "checkButton",
                                           "callButton", "raiseButton"}),
                      QStringList())
                << when.toStdString();
        }
    }
};

} // namespace

// The player holds a pair of aces and finds a third on the flop, which is why the hand's label
// goes from PAIR to THREE OF KIND. He checks, raises on the flop and then checks twice. The
// computers' ten moves fit that: three checks, then two calls and a fold answering the raise, then
// two checks on each of the last two streets for the two left in.
TEST_F(Poker, PlaysEveryStreetToAShowdownAndTheNextHand) {
    sandbox.nextOutcome("poker",
                        QJsonObject{{"hands", QJsonArray{QJsonArray{"rpa", "bla"}, QJsonArray{"rp2", "bl7"},
                                                         QJsonArray{"bp3", "rs8"}, QJsonArray{"bl4", "rpj"}}},
                                    {"middle", QJsonArray{"rsa", "bp9", "rs4", "bl10", "rpk"}},
                                    {"moves", QJsonArray{"check", "check", "check", "call", "call", "fold",
                                                         "check", "check", "check", "check"}}});
    launchInto("pokertable");
    waitForItem("play0");
    // Each room draws its own picture once it has arrived.
    waitFor("the rooms' pictures", [&] { return shows("tablePicture0") && shows("tablePicture3"); });
    picture("list");
    tap("play0");
    waitForScene("PokerGamePlay.trelo");
    EXPECT_EQ(sent("table-users").first().args[0].toObject()["blind_1"].toString(), "5");
    waitFor("the countdown", [&] { return table()->waittext.value() == "3"; });
    picture("countdown");

    waitForMyTurn();
    EXPECT_EQ(table()->typetext.value(), "PAIR");
    picture("preflop");
    tap("checkButton");

    waitForMyTurn();
    EXPECT_EQ(table()->middlecards.value().mid(0, 3), (QStringList{"rsa", "bp9", "rs4"}));
    EXPECT_EQ(table()->typetext.value(), "THREE OF KIND");
    EXPECT_EQ(textOf("raiseButton"), "RAISE 40");
    picture("flop");
    tap("raiseButton");
    // Lets the tap's traffic finish, so that the last event in the list is this raise and not the
    // check before it.
    traffic.settle();
    const QJsonObject raise = sent("chaal").last().args[0].toObject();
    EXPECT_EQ(raise["chaal_type"].toString(), "3");
    EXPECT_EQ(raise["amount"].toString(), "40") << "the raise sends what its button shows";
    EXPECT_EQ(raise["rule"].toString(), "7");
    EXPECT_EQ(raise["raise"].toString(), "");

    waitForMyTurn();
    EXPECT_FALSE(table()->middlecards.value()[3].isEmpty());
    tap("checkButton");
    waitForMyTurn();
    picture("river");
    EXPECT_FALSE(table()->middlecards.value()[4].isEmpty());
    tap("checkButton");

    waitFor("the showdown", [&] { return table()->seats[0].winner; }, 60s);
    advance(0.5s);
    picture("showdown");
    EXPECT_EQ(table()->seats[1].cards.size(), 2) << "the cards left in are turned up";

    // The first start-game belongs to the hand just played; a second one means that the app has
    // asked for the next.
    waitFor("the next hand", [&] { return sent("start-game").size() == 2; }, 60s);
    waitForMyTurn();
    picture("next hand");
    // The new hand must begin with an empty middle, not with the cards of the last one.
    EXPECT_TRUE(table()->middlecards.value()[0].isEmpty());
}

TEST_F(Poker, ALinkCutMidHandComesBackAndTheTableIsRedrawnFromTheServer) {
    sandbox.nextOutcome("poker",
                        QJsonObject{{"hands", QJsonArray{QJsonArray{"rpa", "bla"}, QJsonArray{"rp2", "bl7"},
                                                         QJsonArray{"bp3", "rs8"}, QJsonArray{"bl4", "rpj"}}},
                                    {"middle", QJsonArray{"rsa", "bp9", "rs4", "bl10", "rpk"}},
                                    {"moves", QJsonArray{"check", "check", "check", "call", "call", "fold",
                                                         "check", "check", "check", "check"}}});
    launchInto("pokertable");
    tap("play0");
    waitForScene("PokerGamePlay.trelo");
    waitForMyTurn();
    tap("checkButton");
    traffic.settle();

    sandbox.setSocketsDown(true);
    // Longer than the opponents need, so that the table moves on while the app hears nothing. The
    // empty middle checked below proves that it missed the flop.
    advance(6s); // the three computers check and the flop opens, unseen
    EXPECT_TRUE(log.has("disconnected from /poker"));
    EXPECT_FALSE(sees("Reconnecting")) << "a lost link is only logged here";
    EXPECT_TRUE(table()->middlecards.value()[0].isEmpty());
    picture("link down");
    sandbox.setSocketsDown(false);
    Traffic::waitUntil([&] { return sandbox.openSockets("/poker") == 1; }, "the link back");
    waitForMyTurn();
    EXPECT_EQ(table()->middlecards.value().mid(0, 3), (QStringList{"rsa", "bp9", "rs4"}));
    EXPECT_EQ(table()->seats[0].userId, player.id);
    // One table-users for the first entry and one for the return. The check and the start of the
    // hand must not be sent again, as that would act twice in the same hand.
    EXPECT_EQ(sent("table-users").size(), 2);
    EXPECT_EQ(sent("chaal").size(), 1) << "the check went once";
    EXPECT_EQ(sent("start-game").size(), 1);
    picture("back");

    tap("raiseButton");
    waitForMyTurn();
    tap("checkButton");
    waitForMyTurn();
    tap("checkButton");
    waitFor("the showdown", [&] { return table()->seats[0].winner; }, 60s);
    // The check before the cut, then the raise and two checks after it.
    EXPECT_EQ(sent("chaal").size(), 4);
    waitFor("the next hand", [&] { return sent("start-game").size() == 2; }, 60s);
    waitForMyTurn();
}

TEST_F(Poker, WithTheServerGoneTheWayHomeStillWorks) {
    launchInto("pokertable");
    tap("play1");
    waitForScene("PokerGamePlay.trelo");
    waitForMyTurn();
    sandbox.setSocketsDown(true);
    // The first line comes from the cut itself, so a second shows that the app has tried again and
    // failed before the player gives up.
    Traffic::waitUntil([&] { return log.all.filter("disconnected from /poker").size() >= 2; },
                       "a refused attempt");
    tap("back");
    waitForScene("HomePage.trelo");
    // There is no link to carry the event, so going home must not depend on it. With the server
    // up, the folding test below expects exactly one.
    EXPECT_TRUE(sent("leave-table").isEmpty());
}

TEST_F(Poker, FoldingAndLeavingGoHome) {
    launchInto("pokertable");
    tap("play1");
    waitForScene("PokerGamePlay.trelo");
    waitForMyTurn();
    tap("foldButton");
    waitFor("the fold", [&] { return table()->seats[0].packed; }, 30s);
    tap("back");
    waitForScene("HomePage.trelo");
    EXPECT_EQ(sent("leave-table").size(), 1);
}

TEST_F(Poker, ARoomThePlayerCannotPayForSendsHimHome) {
    // With only 40 the room sends the player back by itself, before any hand has been asked for.
    launchInto("pokertable", 40);
    tap("play1");
    waitForScene("PokerGamePlay.trelo");
    waitForToast("Insufficient Wallet Amount");
    waitForScene("HomePage.trelo");
    EXPECT_TRUE(sent("start-game").isEmpty());
}

// Each computer needs one check for each of the four streets, so a table of nine is given 8 × 4 =
// 32 moves. A shorter list would leave the later streets unrigged.
TEST_P(PokerSeats, EverySeatKeepsClearOfTheOthersAndOfThePlayersControls) {
    // Everyone checks to the showdown, so that every seat shows its cards, its bet and at the end its hand.
    sandbox.nextOutcome(
        "poker", QJsonObject{{"moves", QJsonArray::fromStringList(QStringList(others() * 4, "check"))}});
    launchInto("pokertable");
    // Set before the table is entered, so that the room fills with this many computers.
    sandbox.control("pokerComputers", {{"id", player.id}, {"computers", others()}});
    tap("play0");
    waitForScene("PokerGamePlay.trelo");
    // The layout depends on the number of seats, so it is judged only when all of them are taken.
    waitFor("the full table", [&] { return table()->seats.size() == GetParam(); });
    waitFor("the countdown", [&] { return table()->waittext.value() == "3"; });
    picture("countdown");
    expectRoom("at the countdown");

    expectTheDealOnTop();
    waitForMyTurn();
    // The slider is among the controls that seats must keep clear of, so the check would prove
    // little if it were hidden.
    ASSERT_TRUE(shows("raiseSlider"));
    advance(2s); // the last seat's cards land last
    picture("preflop");
    EXPECT_TRUE(shows("ownBet")) << "the player's blind";
    expectRoom("on the player's turn");
    tap("checkButton");
    // The check above closed the first street, and these three take the hand through the rest.
    for (int street = 1; street <= 3; ++street) {
        waitForMyTurn();
        tap("checkButton");
    }

    // Waits for the last seat's cards to be turned up, as the open hands take room that the layout
    // must still have.
    waitFor("the showdown", [&] { return table()->seats[others()].cards.size() == 2; }, 90s);
    advance(0.5s);
    picture("showdown");
    expectRoom("at the showdown");
}

// The upper bound of Range is excluded, so this runs tables of 2 to 9, each test case named after
// its number of seats.
INSTANTIATE_TEST_SUITE_P(Players, PokerSeats, testing::Range(2, 10),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param); });
