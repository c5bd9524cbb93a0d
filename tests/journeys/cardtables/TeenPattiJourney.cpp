/*
 * Plays Teen Patti through the client's screens against a scripted sandbox: wins, packs, side
 * shows, private tables, a lost link and refused payments. A typical journey scripts the deal,
 * sits down, and then alternates between waiting for the player's turn and tapping a button. The
 * checks draw on the table object behind the scene, the items on the screen, and the events and
 * calls that the sandbox received. A script has to be in place before its deal, because the cards
 * and the order of the computers' moves decide who is left and which buttons the player gets.
 */
#include "games/cardtables/teenpatti/TeenPattiSocketManager.h"
#include "tests/driver/Journey.h"

namespace {

/// Teen Patti against the sandbox's computers. The player asks for each game and so moves first; the two
/// computers follow in seat order.
struct TeenPatti : Journey {
    /// The next deal: the player's cards, then each computer's, and the computers' moves and answers.
    void script(const QList<QStringList>& hands, const QStringList& moves, const QStringList& answers = {}) {
        // An empty list of hands leaves the cards unscripted, for journeys where only the moves
        // matter.
        QJsonArray dealt;
        for (const QStringList& hand : hands)
            dealt.append(QJsonArray::fromStringList(hand));
        // The moves form one list that the computers share and use up in order of play, not a list
        // for each of them. The answers are a list of their own, used when a computer is asked for
        // a side show.
        sandbox.nextOutcome("teenpatti", QJsonObject{{"hands", dealt},
                                                     {"moves", QJsonArray::fromStringList(moves)},
                                                     {"answers", QJsonArray::fromStringList(answers)}});
    }

    // Looks the table up again on each call, through the scene's property. Callers use the result
    // at once without a check, so a table scene must be open or about to open.
    TeenPattiSocketManager* table() {
        return qobject_cast<TeenPattiSocketManager*>(
            waitForItem("teenPattiScene")->property("table").value<QObject*>());
    }

    // Takes the row whose boot is 10, the amount that the stakes in these journeys start from. It
    // ends when the scene opens, which can be well before the first deal, so callers go on with
    // waitForMyTurn.
    void sitDown() {
        launchInto("TeenPattiTables.trelo");
        waitForItem("play2");
        picture("list");
        tap("play2");
        waitForScene("TeenPatti_GamePlay.trelo");
    }

    // Seat 0 is the player's own. The turn alone is not enough: canvas is false while the link is
    // down, so asking for both keeps a cut table from passing as ready for a move.
    void waitForMyTurn() {
        waitFor("the player's turn", [&] { return table()->canvas.value() && table()->seats[0].turn; }, 90s);
        advance(0.3s);
    }

    /// A part of the table if it has been made, shown or not.
    QQuickItem* made(const QString& name) {
        // Does not wait for the part and gives null if it was never made. That tells a panel made
        // on demand from one that exists but is hidden.
        return waitForItem("teenPattiScene")->findChild<QQuickItem*>(name);
    }

    QString detailOf(const QString& button) { return waitForItem(button)->property("detail").toString(); }

    /// The cards of one side of the show, from left to right.
    static QList<QQuickItem*> cardsOf(QQuickItem* side) {
        QList<QQuickItem*> cards;
        // A std::function, because the lambda has to call itself by name to go down the tree.
        const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            // The class name of a type defined in QML can carry a generated ending, as in
            // PlayingCard_QMLTYPE_7, so only its start is compared.
            if (QString(item->metaObject()->className()).startsWith("PlayingCard"))
                cards += item;
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(side);
        // The order of the tree need not be the order on the screen. x is measured within the
        // parent, so this sorts from left to right as long as the cards share one parent.
        std::ranges::sort(cards, {}, [](QQuickItem* card) { return card->x(); });
        return cards;
    }

    /// The colour drawn at a point of an item.
    QColor colourAt(QQuickItem* item, QPointF point) {
        // The point is mapped to the scene in logical units, but the grabbed image is in device
        // pixels. At a ratio of 2, the scene point (100, 50) is read at pixel (200, 100).
        const QImage frame = window().grabWindow();
        return frame.pixelColor((item->mapToScene(point) * frame.devicePixelRatio()).toPoint());
    }

    QList<Sandbox::Event> sent(const QString& name) { return sandbox.events("/teenpatti", name); }
};

} // namespace

TEST_F(TeenPatti, PlaysBlindSeesChaalsAndWinsTheShowThenPlaysAgain) {
    // The first round uses up two chaals; in the second the first computer packs and the second
    // plays chaal. On his third turn the player therefore faces one opponent and may ask for a
    // show, which his three aces win.
    script({{"rpa", "bla", "rsa"}, {"rp2", "bl5", "rs9"}, {"bp3", "bp7", "rsj"}},
           {"chaal", "chaal", "pack", "chaal"});
    sitDown();
    EXPECT_EQ(sent("get-table").first().args[0].toObject()["boot_value"].toString(), "10");
    waitForMyTurn();
    picture("blind");
    EXPECT_EQ(detailOf("blindButton"), "₹10");
    EXPECT_EQ(detailOf("blind2xButton"), "₹20");
    tap("blindButton");
    // The tap only starts the move on its way, so the traffic has to settle before the last chaal
    // event is read.
    traffic.settle();
    EXPECT_EQ(sent("chaal").last().args[0].toObject()["plus"].toString(), "0");

    waitForMyTurn();
    tap("seeButton");
    waitFor("the cards", [&] { return table()->typetext.value() == "SET"; });
    EXPECT_FALSE(shows("blind2xButton"));
    EXPECT_EQ(detailOf("chaalButton"), "₹20") << "a seen player pays twice the blind stake";
    picture("seen");
    tap("chaalButton");

    waitForMyTurn();
    ASSERT_TRUE(shows("showButton")) << "one computer packed, so two are left";
    picture("before show");
    tap("showButton");
    waitFor("the show", [&] { return shows("showpanel"); });
    QQuickItem* show = made("showpanel");
    ASSERT_NE(show, nullptr);
    // The colours below are read from the drawn frame, so the panel gets a second to come to rest
    // first.
    advance(1s);
    picture("show");
    EXPECT_TRUE(table()->seats[0].winner);
    EXPECT_EQ(table()->showWinner.value(), 1);

    // The losing hand is dimmed, and where its cards overlap the card beneath does not show through.
    const QList<QQuickItem*> losing = cardsOf(find("opponent"));
    const QList<QQuickItem*> winning = cardsOf(find("mine"));
    ASSERT_EQ(losing.size(), 3);
    ASSERT_EQ(winning.size(), 3);
    // A tenth of the way in from the left edge of the second card, the first card lies beneath it.
    // For a card 100 wide and 140 high this is the point (10, 70).
    const QPointF overlap(losing[1]->width() * 0.1, losing[1]->height() * 0.5);
    // The same point is read with the first card shown and then hidden. Equal colours mean that
    // the second card is opaque; a card dimmed by making it translucent would take on a tint from
    // the one below.
    const QColor over = colourAt(losing[1], overlap);
    losing[0]->setVisible(false);
    const QColor alone = colourAt(losing[1], overlap);
    losing[0]->setVisible(true);
    EXPECT_EQ(over.name(), alone.name()) << "the card beneath shows through";
    // Lightness runs from 0 to 255, and the losing card must be more than 40 darker at the same
    // point. Against a winning card at 250, a losing card at 209 passes and one at 210 fails.
    EXPECT_LT(over.lightness() + 40, colourAt(winning[1], overlap).lightness())
        << "the losing hand is not dimmed";

    // The id is noted while the finished game is still on the table, since a changed id is what
    // marks the next one. The new deal is scripted now, before the table asks for it.
    const QString first = table()->gameID();
    script({{"rp4", "bl9", "rsk"}, {"rp2", "bl5", "rs9"}, {"bp3", "bp7", "rsj"}}, {"chaal", "chaal"});
    waitFor("the next game", [&] { return table()->gameID() != first && table()->seats[0].playing; }, 60s);
    advance(3s);
    picture("next game");
    EXPECT_EQ(made("showpanel"), show) << "the show is kept for the next game";
    // One request for each game: the second went out without a tap by the player.
    EXPECT_EQ(sent("start-game").size(), 2);
}

TEST_F(TeenPatti, ALinkCutMidGameComesBackToTheSameSeatAndTheTableIsRedrawn) {
    script({{"rpa", "bla", "rsa"}, {"rp2", "bl5", "rs9"}, {"bp3", "bp7", "rsj"}},
           {"chaal", "chaal", "pack", "chaal"});
    sitDown();
    waitForMyTurn();
    tap("blindButton");
    traffic.settle();
    // Counted before the cut, so that a higher count afterwards shows that the status was pulled
    // again.
    const qsizetype pulls = sandbox.calls("api/game/status").size();

    // The blind has already settled, so the sandbox has it and the game moves on to the computers
    // while the player is away.
    sandbox.setSocketsDown(true);
    waitForItem("goHome");
    advance(4s); // both computers move meanwhile, and the turn comes back to the player
    EXPECT_FALSE(table()->canvas.value());
    picture("reconnecting");
    sandbox.setSocketsDown(false);
    Traffic::waitUntil([&] { return sandbox.openSockets("/teenpatti") == 1; }, "the link back");
    // Only the status pulled on joining again can say that it is the player's turn: no trigger came since.
    waitForMyTurn();
    EXPECT_FALSE(shows("goHome"));
    EXPECT_GT(sandbox.calls("api/game/status").size(), pulls);
    // One join for sitting down and one for the link that came back.
    EXPECT_EQ(sent("get-table").size(), 2);
    EXPECT_EQ(table()->seats[0].userId, player.id);
    EXPECT_EQ(sent("chaal").size(), 1) << "the blind went once";
    EXPECT_EQ(sent("start-game").size(), 1) << "the game under way was not asked for again";
    picture("back");

    // The computers used their two chaals during the cut. After this blind come the pack and the
    // last chaal, so the show is offered on the next turn.
    tap("blindButton");
    waitForMyTurn();
    ASSERT_TRUE(shows("showButton")) << "one computer packed, so two are left";
    tap("showButton");
    waitFor("the show", [&] { return shows("showpanel"); });
    EXPECT_TRUE(table()->seats[0].winner);
    // A blind stake also travels as a chaal event, so the two are the blind before the cut and the
    // one after it. The show is not counted among them.
    EXPECT_EQ(sent("chaal").size(), 2);
    const QString first = table()->gameID();
    waitFor("the next game", [&] { return table()->gameID() != first && table()->seats[0].playing; }, 60s);
    EXPECT_EQ(sent("start-game").size(), 2);
}

TEST_F(TeenPatti, WithTheServerGoneThePanelStaysAndLeadsHome) {
    sitDown();
    waitForMyTurn();
    // The table's panels are made when first shown.
    EXPECT_EQ(made("reconnectPanel"), nullptr);
    EXPECT_EQ(made("sideShowQuestion"), nullptr);
    sandbox.setSocketsDown(true);
    waitForItem("goHome");
    const auto losses = [&] { return log.all.filter("disconnected from /teenpatti").size(); };
    // The first loss is the cut itself and the second is a failed attempt to return. Before the
    // second, a panel still on the screen would say nothing about refused attempts.
    Traffic::waitUntil([&] { return losses() >= 2; }, "a refused attempt");
    traffic.settle();
    advance(1s);
    EXPECT_TRUE(shows("goHome")) << "a refused attempt keeps the panel";
    EXPECT_EQ(textOf("reconnecting"), "Reconnecting…");
    picture("server gone");
    tap("goHome");
    waitForScene("HomePage.trelo");
    EXPECT_TRUE(sent("leave-table").isEmpty()) << "nothing could carry it";
}

TEST_F(TeenPatti, ASideShowRefusedThenAcceptedAndOneAskedOfThePlayer) {
    // The player's chaal is followed by two of the computers' chaals, and his refused side show by
    // the other two. The accepted one then packs the second computer, so the fifth move, side,
    // falls to the first. Of the answers, 0 refuses and 1 accepts.
    script({{"rp4", "rp5", "rp6"}, {"bl2", "rs7", "bp9"}, {"rsq", "blq", "bp3"}},
           {"chaal", "chaal", "chaal", "chaal", "side"}, {"0", "1"});
    sitDown();
    waitForMyTurn();
    tap("seeButton");
    waitFor("the cards", [&] { return table()->typetext.value() == "PURE SEQUENCE"; });
    tap("chaalButton");
    waitForMyTurn();
    tap("sideShowButton");
    traffic.settle();
    // The one asked is the player before the asker, and before seat 0 the order wraps round to
    // seat 2.
    EXPECT_EQ(sent("slide-show").last().args[0].toObject()["prev_user_id"].toString(),
              table()->seats[2].userId)
        << "the first player asks the last";
    waitForMyTurn(); // refused: the turn went round
    // A refused side show reveals nothing, so the seat still has no cards to show. The accepted
    // one below fills in all three.
    EXPECT_TRUE(table()->seats[2].cards.isEmpty());
    tap("sideShowButton");
    waitFor("the side show", [&] { return table()->seats[2].cards.size() == 3; });
    advance(0.5s);
    picture("side show");
    // The pure sequence beats the pair of queens, so the computer that agreed is the one to pack.
    EXPECT_TRUE(table()->seats[2].packed);

    // The computer left asks the player.
    EXPECT_EQ(made("sideShowQuestion"), nullptr) << "made when first asked";
    waitFor("the question", [&] { return table()->slideshowcanvas.value(); }, 60s);
    advance(0.6s);
    picture("asked");
    tap("acceptSideShow");
    traffic.settle();
    // The player's answer uses the same coding as the scripted ones: 1 accepts.
    EXPECT_EQ(sent("do-slide-show").last().args[0].toObject()["type"].toString(), "1");
    // The player's 4, 5, 6 beats the 2, 7, 9 of the computer that asked. With the other already
    // packed, this side show ends the game.
    waitFor("the end", [&] { return table()->seats[0].winner; }, 60s);
}

TEST_F(TeenPatti, PackingLeavesTheGameAndBackLeavesTheTable) {
    script({{"rp2", "bl5", "rs9"}, {"rpa", "bla", "rsa"}, {"bp3", "bp7", "rsj"}}, {"chaal", "chaal"});
    sitDown();
    waitForMyTurn();
    tap("packButton");
    waitFor("the packed badge", [&] { return table()->seats[0].packed; });
    advance(0.5s);
    picture("packed");
    // Packing gives up the hand but keeps the seat. The single leave-table event counted below
    // comes from going back.
    tap("back");
    waitForScene("HomePage.trelo");
    EXPECT_EQ(sent("leave-table").size(), 1);
}

TEST_F(TeenPatti, APrivateTableIsCreatedWithItsBootAndAFriendJoinsByItsCode) {
    launchInto("TeenPattiTables.trelo");
    tap("privateTableButton");
    type("privateBootField", "25");
    advance(0.3s);
    // The limit follows the boot typed in the field: 800 is 32 times 25.
    EXPECT_TRUE(sees("Max Blind: 800"));
    picture("private");
    tap("createPrivate");
    waitForScene("TeenPatti_GamePlay.trelo");
    EXPECT_EQ(sandbox.calls("api/game/get_private_table").last().field("boot_value"), "25");
    waitFor("the join", [&] { return !sent("get-table").isEmpty(); });
    EXPECT_EQ(sent("get-table").first().args[0].toObject()["boot_value"].toString(), "25")
        << "the table asks for the boot it was made with";
    // The text is the ten characters of "Table ID: " and then the code, so "Table ID: 12345" gives
    // "12345".
    const QString code = table()->tableIdText.value().mid(QString("Table ID: ").size());
    ASSERT_FALSE(code.isEmpty());

    const auto friendly = sandbox.createPlayer(500, {{"name", "Ravi"}});
    sandbox.control("teenpattiPrivate", {{"id", friendly.id}, {"code", code}});
    waitFor("the friend", [&] { return table()->seats[1].name == "Ravi"; });
    waitForMyTurn();
    EXPECT_EQ(detailOf("blindButton"), "₹25");
    picture("private table");
    // An empty list means that no other seat's plate runs into the controls or into the player's
    // own plate and cards.
    EXPECT_EQ(crowded({"seat1", "seat2", "seat3", "seat4"},
                      {"back", "titleRoom", "soundToggle", "musicToggle", "ownSeat", "cards0"}),
              QStringList());
    tap("blindButton");
    // The friend never moves: his turn runs out and he packs.
    waitFor("the end", [&] { return table()->seats[0].winner; }, 90s);
}

TEST_F(TeenPatti, AtAFullTableNoSeatsPlateCardsMoveOrMarkMeetsAnothersOrThePlayersOwn) {
    // One computer packs in each round; the player packs last, and the second computer, at the top, wins.
    script({}, {"chaal", "chaal", "pack", "chaal", "pack", "chaal", "pack"});
    launchInto("TeenPattiTables.trelo");
    // Set before the tap that sits down, so that all five seats fill. The script counts on four
    // computers: the third packs in the first round, the first and the fourth in the second, which
    // leaves the second one against the player.
    sandbox.control("teenpattiComputers", {{"id", player.id}, {"computers", 4}});
    tap("play2");
    waitForScene("TeenPatti_GamePlay.trelo");
    waitFor("the full table", [&] { return table()->seats[4].playing; }, 30s);
    // Each frame of the deal: a card on its way to a seat flies above the rules, the pot and every plate.
    QStringList felt{"rules", "pot", "waiting", "canvas", "ownSeat", "ownBadge"};
    for (int seat = 1; seat <= 4; ++seat)
        felt += {"seat" + QString::number(seat), "seat" + QString::number(seat) + "Status"};
    waitFor("the deal", [&] { return shows("seatCard"); });
    // The clock moves one frame at a time, so a card that slips beneath a plate for a single frame
    // is still caught. A longer step would jump over it.
    for (int frame = 0; frame < 150; ++frame) {
        EXPECT_THAT(drawnOver("seatCard", felt), testing::IsEmpty()) << "frame " << frame << " of the deal";
        if (frame == 15)
            picture("deal");
        advance(ManualClock::frame);
    }
    QList<QStringList> seats;
    // Each seat keeps its parts in a list of its own, so that a plate and its own cards can be
    // told from the parts of another seat.
    for (int seat = 1; seat <= 4; ++seat) {
        const QString n = QString::number(seat);
        seats += QStringList{"seat" + n, "seat" + n + "Status", "cards" + n, "move" + n, "winnerMark" + n};
    }
    const QStringList own = {"back",     "titleRoom", "soundToggle", "musicToggle", "ownSeat",
                             "ownBadge", "cards0",    "move0",       "winnerMark0", "typetext",
                             "rules",    "pot",       "waiting",     "canvas"};
    // Checks the whole table at one moment. It runs three times because a computer's move and the
    // winner's mark are not yet there on the first turn.
    const auto expectRoom = [&](const char* when) {
        EXPECT_EQ(crowded(seats, own), QStringList()) << when;
        // Leaves out the first four names, the back button, the title and the two toggles, and
        // keeps the parts that lie on the table.
        QStringList everything = own.mid(4);
        for (const QStringList& parts : seats)
            everything += parts;
        EXPECT_EQ(offScreen(everything), QStringList()) << when;
        for (int seat = 1; seat <= 4; ++seat)
            EXPECT_THAT(buttonsUnder("seat" + QString::number(seat)), testing::IsEmpty()) << when;
        // The player's badge hangs on his own plate, as the poker table's bet does, clear of his name,
        // balance and turn bar, of his cards and move, and of the move buttons.
        if (shows("ownBadge")) {
            EXPECT_THAT(crowded({"ownBadge"}, {"ownSeat"}, 0), testing::SizeIs(2)) << when;
            EXPECT_EQ(crowded({"ownBadge"}, {"ownSeatName", "ownSeatAmount", "ownSeatTurn", "cards0", "move0",
                                             "packButton", "seeButton", "sideShowButton", "showButton",
                                             "blindButton", "blind2xButton", "chaalButton", "chaal2xButton"}),
                      QStringList())
                << when;
        }
    };

    waitForMyTurn();
    advance(2s); // the last seat's cards land last
    picture("five seats");
    expectRoom("on the player's first turn");
    tap("blindButton");
    waitForMyTurn();
    // Without a move on the screen, the check of the room below would pass without having looked
    // at one.
    ASSERT_TRUE(shows("move4")) << "the last computer's move still shows";
    picture("moves");
    expectRoom("with a computer's move showing");
    tap("blindButton");
    waitForMyTurn();
    // On his third turn the player faces the second computer alone, so packing ends the game in
    // favour of seat 2.
    tap("packButton");
    waitFor("the winner", [&] { return table()->seats[2].winner; }, 30s);
    advance(0.5s);
    picture("winner");
    expectRoom("with the winner marked");
}

TEST_F(TeenPatti, AWrongCodeIsRefusedAndTheRightOneSeatsThePlayer) {
    const auto host = sandbox.createPlayer(500, {{"name", "Ravi"}});
    // No client plays the host: the sandbox makes the table for him with a boot of 50 and hands
    // back its code.
    const QString code = sandbox.control("teenpattiPrivate", {{"id", host.id}, {"boot", "50"}}).toString();
    launchInto("TeenPattiTables.trelo");
    tap("privateTableButton");
    type("tableCodeField", "99999");
    tap("joinPrivate");
    waitForToast("Invalid Table Code");
    type("tableCodeField", code);
    tap("joinPrivate");
    waitForScene("TeenPatti_GamePlay.trelo");
    waitFor("the host", [&] { return table()->seats[1].name == "Ravi"; });
    EXPECT_EQ(table()->tableIdText.value(), "Table ID: " + code);
    // The guest never typed a boot, so the 50 can only have come from the host's table.
    waitFor("the stake", [&] { return table()->stakeText.value() == "50"; }, 30s);
}

TEST_F(TeenPatti, ASeatThePlayerCannotPayForIsRefusedAndHeGoesHome) {
    // A wallet of 5 is less than the boot of 10. The refusal comes after the table scene has
    // opened, and the client then leaves and goes home without a tap.
    launchInto("TeenPattiTables.trelo", 5);
    tap("play2");
    waitForScene("TeenPatti_GamePlay.trelo");
    waitForToast("Insufficient Wallet Amount");
    waitForScene("HomePage.trelo");
    EXPECT_EQ(sent("leave-table").size(), 1);
    EXPECT_TRUE(sent("start-game").isEmpty());
}

TEST_F(TeenPatti, AChaalThePlayerCannotPayForIsRefusedAndHeLeaves) {
    script({{"rp2", "bl5", "rs9"}, {"rpa", "bla", "rsa"}, {"bp3", "bp7", "rsj"}}, {"chaal", "chaal"});
    // Enough to sit down but not to play: 5 remain after the boot, while the blind stake is 10.
    launchInto("TeenPattiTables.trelo", 15);
    tap("play2");
    waitForScene("TeenPatti_GamePlay.trelo");
    waitForMyTurn();
    tap("blindButton"); // the boot took 10 of the 15
    waitForToast("Insufficient Coins");
    waitForScene("HomePage.trelo");
    EXPECT_EQ(sent("leave-table").size(), 1);
    EXPECT_EQ(sandbox.wallet(player), "5.00") << "the refused stake was not taken";
}

TEST_F(TeenPatti, TheLobbyTilesOpenBothLists) {
    enterLobby();
    // The first tap ends in a download and stays in the lobby, and the second opens the list.
    // Poker, further down, opens at its first tap.
    tap("tileTeenPatti");
    waitForToast("Download Successfully...");
    tap("tileTeenPatti");
    waitForScene("TeenPattiTables.trelo");
    waitForItem("play0");
    tap("back");
    waitForScene("HomePage.trelo");
    tap("tilePoker");
    waitForScene("pokertable");
    waitForItem("play0");
    picture("poker list");
}
