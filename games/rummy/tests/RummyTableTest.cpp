/*
 * Plays whole scenes at the point, pool and deal tables against a simulated socket, HTTP server
 * and clock. One templated fixture logs in, joins and offers the steps that the scenes share: push
 * a status, deal, draw. A trigger on the socket makes the table pull its status over HTTP, and the
 * pushed events supply the cards. The tests then check what the table shows and what it has sent.
 * Delays pass only when a test advances the clock.
 */
#include "games/rummy/deal/DRummyConnection.h"
#include "games/rummy/point/CachetaConnection.h"
#include "games/rummy/pool/PoolRummyConnection.h"
#include "uikit/tests/KitFixture.h"

#include <QJsonDocument>

namespace {

using testing::ElementsAre;

// Thirteen cards in the upper case of the wire; the hand keeps them in lower case, which is how
// cardId looks them up. Runs of rp and bp, three sevens and three kings are in it, so the tests
// can build a valid hand with bl2 left over.
const QStringList dealt{"RP4", "RP5", "RP6", "BP8", "BP9", "BP10", "RS7",
                        "BL7", "BP7", "RPK", "BLK", "RSK", "BL2"};

/// A table driven by events and status replies as the live-table server would send them. The player is 7
/// and the opponent 8.
template <class Table>
struct TableFixture : KitFixture {
    TableFixture() {
        logIn();
        // The preferences are set before the table joins, because the join record reads them. Only
        // the point table's are set; the pool table's stay empty.
        preferences.set("Getpointplayer", "2");
        preferences.set("Getpointboot", "80");
        table.Start();
        sockets.connect();
        // The reply gives the table number 31, which later status requests carry.
        sockets.receive("get-table", R"({"code":200,"message":"Success","table_data":[{"table_id":"31"}]})");
    }

    static QJsonObject user(const QString& id, const QString& name) {
        return {{"user_id", id}, {"name", name}, {"wallet", "500.00"}, {"profile_pic", ""}};
    }

    /// A status of a running game whose turn is `chaal`.
    QJsonObject running(const QString& chaal = "7") {
        return {{"table_users", QJsonArray{user("7", "Asha"), user("8", "Meera")}},
                {"table_detail", QJsonObject{{"boot_value", "80.00"}}},
                {"active_game_id", "12"},
                {"game_status", 1},
                {"game_users", QJsonArray{QJsonObject{{"user_id", "7"}, {"packed", "0"}},
                                          QJsonObject{{"user_id", "8"}, {"packed", "0"}}}},
                {"chaal", chaal},
                {"drop_card", QJsonArray{QJsonObject{{"card", "BL9"}}}},
                {"joker", "RS3"},
                {"code", 200},
                {"message", "Success"}};
    }

    QJsonObject finished(QJsonObject status = {}) {
        // An empty status stands for a running game in which nobody has the turn.
        if (status.isEmpty())
            status = running("");
        status["game_status"] = 2;
        status["winner_user_id"] = "7";
        return status;
    }

    void pushStatus(const QJsonObject& status, const QString& trigger = "call_status") {
        // The trigger has to come first: it sends the request that the reply then answers.
        sockets.receive("trigger", trigger);
        http.reply("status", QJsonDocument(status).toJson(QJsonDocument::Compact));
    }

    void dealHand() {
        QJsonArray cards;
        for (const QString& card : dealt)
            cards += QJsonObject{{"id", "1"}, {"card", card}, {"card_group", "0"}};
        // The cards go out in the "cards" list of one event, with code 200 marking success.
        sockets.receive("my-card",
                        QString::fromUtf8(json::write(QJsonObject{{"cards", cards}, {"code", 200}})));
    }

    /// Deals, gives the player the turn and draws the jack of spades.
    void drawTheJack() {
        // The order counts. The status gives the player the turn, the cards fill the hand, and the
        // second that passes covers the half second before the turn is granted. Only then can the
        // deck be pressed. The hand ends with 14 cards.
        pushStatus(running());
        dealHand();
        clock.advance(1s);
        hand().pressDeck();
        sockets.receive("get-card", R"({"code":200,"message":"Success","card":[{"cards":"BPJ"}]})");
    }

    HandController& hand() { return *table.hand(); }
    int cardId(const QString& code) {
        // Of two equal cards the first is returned, and 0 means that the hand holds no such card.
        for (const HandCardRow& row : hand().cards)
            if (row.code == code)
                return row.cardId;
        return 0;
    }
    QJsonObject lastSent(const QString& event) {
        return json::parse(sockets.arguments(event).last()).toObject();
    }

    Table table;
};

using PointTable = TableFixture<CachetaConnection>;

TEST_F(PointTable, JoinsAndPullsTheStatusOnEveryTrigger) {
    EXPECT_EQ(sockets.arguments("get-table").last(),
              R"({"user_id":"7","token":"secret-token","no_of_players":"2","boot_value":"80"})");
    // A trigger with a number names the game, and the status request passes it on as game_id.
    sockets.receive("trigger", "12");
    ASSERT_EQ(http.sent("api/rummy/status").size(), 1);
    EXPECT_EQ(http.sent("status").last().form,
              (Fields{{"user_id", "7"}, {"table_id", "31"}, {"game_id", "12"}, {"token", "secret-token"}}));
    EXPECT_EQ(http.sent("status").last().headers.first().first, "Token");
    sockets.receive("trigger", "call_status");
    EXPECT_EQ(http.sent("status").last().field("game_id"), "12") << "call_status keeps the game";
}

TEST_F(PointTable, TheWaitingLabelCountsTheLastTenSeconds) {
    // Numbers show from 10 down to 2. Above that, and at 1, the label gives the start message,
    // while the socket timer text follows every value.
    const std::pair<QString, QString> cases[] = {
        {"12", "Lets Start!!!"}, {"11", "Lets Start!!!"}, {"10", "10"}, {"2", "2"}, {"1", "Lets Start!!!"}};
    for (const auto& [seconds, shown] : cases) {
        sockets.receive("rummy_timer", seconds);
        EXPECT_EQ(table.join.value(), shown);
        EXPECT_EQ(table.sockettimertext.value(), "socket timer: " + seconds);
    }
    EXPECT_TRUE(table.twoSeats);
    EXPECT_EQ(table.seats.size(), 2);
}

TEST_F(PointTable, ALateStatusOrTurnGrantGivesWayToANewerOne) {
    pushStatus(running("7"));
    dealHand();
    // The grant waits half a second; a newer status that gives the turn away drops it.
    pushStatus(running("8"));
    // Waiting past the half second matters: checked at once, the turn would be missing even if the
    // old grant were still on its way.
    clock.advance(1s);
    EXPECT_FALSE(hand().ischaal);

    // A pull overtaken by a newer trigger is never applied.
    sockets.receive("trigger", "call_status");
    sockets.receive("trigger", "call_status");
    http.reply("status", QJsonDocument(running("7")).toJson());
    http.reply("status", QJsonDocument(running("8")).toJson());
    clock.advance(1s);
    EXPECT_FALSE(hand().ischaal);
}

TEST_F(PointTable, MalformedEventsAndRepliesAreLoggedAndSkipped) {
    // A good status and hand come first, so that the checks at the end show what the broken input
    // below left untouched.
    pushStatus(running());
    dealHand();
    clock.advance(1s);
    sockets.receive("my-card", "<html>");
    sockets.receive("rummy_timer", "soon");
    sockets.receive("get-card", "[1,2]");
    pushStatus({{"code", 200}});
    sockets.receive("trigger", "call_status");
    http.reply("status", "Bad gateway");
    // This one status tests two things: a third player at a table of two seats, and a missing pile
    // card.
    QJsonObject crowded = running();
    QJsonArray users = crowded["table_users"].toArray();
    users += user("9", "Kabir");
    crowded["table_users"] = users;
    crowded.remove("drop_card");
    pushStatus(crowded);
    // Every card in this heap is well formed; the number alone makes the event unacceptable.
    QJsonArray heap;
    for (int card = 0; card < 10'000; ++card)
        heap += QJsonObject{{"id", "1"}, {"card", "BL9"}, {"card_group", "0"}};
    sockets.receive("my-card", QString::fromUtf8(json::write(QJsonObject{{"cards", heap}, {"code", 200}})));

    EXPECT_EQ(hand().count, 13);
    EXPECT_TRUE(hand().ischaal);
    EXPECT_EQ(table.seats.size(), 2);
    EXPECT_EQ(table.seats[1].name, "Meera");
    EXPECT_EQ(table.pileCard.value(), "bl9") << "the pile stays when a status has none";
    EXPECT_TRUE(log.has("skipped a timer that is no number"));
    EXPECT_TRUE(log.has("3 players for 2 seats"));
    EXPECT_TRUE(log.has("Skipped a malformed my-card event"));
    EXPECT_TRUE(log.has("my-card with 10000 cards, more than a hand holds"));
}

TEST_F(PointTable, ARefusedDrawKeepsTheHandAndAllowsAnother) {
    pushStatus(running());
    dealHand();
    clock.advance(1s);
    hand().pressDeck();
    // The draw is still unanswered. A fresh status grants the turn again, yet the second press
    // must send nothing, or one turn could bring two cards.
    pushStatus(running());
    clock.advance(1s);
    hand().pressDeck();
    EXPECT_EQ(sockets.arguments("get-card").size(), 1) << "one draw at a time, whatever the status says";
    sockets.receive("get-card", R"({"code":406,"message":"The deck is being shuffled","card":[]})");
    EXPECT_THAT(toasts, ElementsAre("The deck is being shuffled"));
    EXPECT_EQ(hand().count, 13);
    // The refusal ends the wait, so this press goes out as the second request.
    hand().pressDeck();
    EXPECT_EQ(sockets.arguments("get-card").size(), 2);
}

TEST_F(PointTable, ADiscardSendsTheHandWithoutItAndARefusalBringsItBack) {
    drawTheJack();
    const int two = cardId("bl2");
    hand().beginDrag(two);
    hand().release(two, "Discard_Area");
    EXPECT_EQ(lastSent("drop-card")["card"].toString(), "BL2");
    // The hand travels as JSON text inside a JSON field, so it is taken out as a string and
    // searched by the codes it sends.
    const QByteArray hand13 = lastSent("drop-card")["json"].toString().toUtf8();
    EXPECT_FALSE(hand13.contains("BL2"));
    EXPECT_TRUE(hand13.contains("BPJ"));
    EXPECT_EQ(hand().count, 13);

    // The card left the hand before the server answered, which made 13. The refusal has to restore
    // it, and it is looked up again by its code.
    sockets.receive("drop-card", R"({"code":406,"message":"Not your turn"})");
    EXPECT_EQ(hand().count, 14);
    EXPECT_NE(cardId("bl2"), 0);
    EXPECT_THAT(toasts, ElementsAre("Not your turn"));
}

TEST_F(PointTable, AnUnansweredDiscardStandsOnceTheTurnHasPassed) {
    drawTheJack();
    const int two = cardId("bl2");
    hand().beginDrag(two);
    hand().release(two, "Discard_Area");
    EXPECT_EQ(hand().pendingCode.value(), "bl2");
    // No reply to the discard ever comes here. The turn passing to the opponent settles it and
    // clears the pending code; otherwise the next discard would go on waiting.
    pushStatus(running("8"));
    EXPECT_EQ(hand().pendingCode.value(), "");
    pushStatus(running("7"));
    clock.advance(1s);
    hand().pressDeck();
    sockets.receive("get-card", R"({"code":200,"message":"Success","card":[{"cards":"RS9"}]})");
    const int nine = cardId("rs9");
    hand().beginDrag(nine);
    hand().release(nine, "Discard_Area");
    EXPECT_EQ(sockets.arguments("drop-card").size(), 2) << "the next discard is not held up";
}

TEST_F(PointTable, TwoEqualCardsAreTwoCards) {
    pushStatus(running());
    // These cards carry neither an id nor a group, so the hand has to tell the two fives apart by
    // its own card ids.
    QJsonArray cards;
    for (const QString& card : QStringList{"RP5", "RP5", "BL2", "BL3", "BL4", "RS7", "RS8", "RS9", "BPK",
                                           "BPQ", "BPJ", "BP10", "BP9"})
        cards += QJsonObject{{"card", card}};
    sockets.receive("my-card", QString::fromUtf8(json::write(QJsonObject{{"cards", cards}, {"code", 200}})));
    EXPECT_EQ(hand().count, 13);
    hand().tapCard(cardId("rp5"));
    EXPECT_EQ(hand().raisedCount, 1) << "only one of the two is raised";
}

TEST_F(PointTable, TheDeclarationIsChosenFromTheThirteenThatRemain) {
    drawTheJack();
    // Taking the kings and the sevens into groups of their own leaves 4 5 6 of rp and 8 9 10 of bp
    // with the drawn jack. Once bl2 is on the desk, thirteen cards remain: 3 + 3 + 3 + 4.
    hand().tapCard(cardId("rpk"));
    hand().tapCard(cardId("blk"));
    hand().tapCard(cardId("rsk"));
    hand().clickedgroupbutton();
    for (const char* code : {"rs7", "bl7", "bp7"})
        hand().tapCard(cardId(code));
    hand().clickedgroupbutton();
    const int two = cardId("bl2");
    hand().beginDrag(two);
    hand().release(two, "FinishDesk");
    EXPECT_TRUE(hand().finishAsked);
    // With bl2 still counted, the hand would have a card that fits nowhere. The question therefore
    // has to judge the hand without the card on the desk.
    EXPECT_FALSE(hand().finishWrong);
    hand().Finishyes();
    sockets.receive("drop-card", R"({"code":200,"message":"Success"})");
    EXPECT_EQ(sockets.arguments("declare").size(), 1);
    EXPECT_TRUE(sockets.arguments("wrong-delclare").isEmpty());
}

TEST_F(PointTable, AFinishWithAPrintedJokerIsRefused) {
    pushStatus(running());
    dealHand();
    clock.advance(1s);
    hand().pressDeck();
    sockets.receive("get-card", R"({"code":200,"message":"Success","card":[{"cards":"JKR1"}]})");
    const int joker = cardId("jkr1");
    hand().beginDrag(joker);
    hand().release(joker, "FinishDesk");
    // The refusal must leave no trace: nothing is sent and the joker is back among the 14 cards.
    hand().Finishyes();
    EXPECT_THAT(toasts, ElementsAre("Cannot Declare with Joker"));
    EXPECT_TRUE(sockets.arguments("drop-card").isEmpty());
    EXPECT_EQ(hand().count, 14);
}

TEST_F(PointTable, ATurnRunningOutWithAFinishPendingSendsOneDiscard) {
    drawTheJack();
    // The drawn jack lies on the finish desk when time runs out. Both the open finish and the
    // automatic discard concern this card, and it may leave the hand just once.
    const int jack = cardId("bpj");
    hand().beginDrag(jack);
    hand().release(jack, "FinishDesk");
    EXPECT_TRUE(hand().finishAsked);
    clock.advance(6s); // the turn bar shows
    pushStatus(running("8"));
    EXPECT_FALSE(hand().finishAsked);
    EXPECT_TRUE(sockets.arguments("drop-card").isEmpty()) << "the finish card first comes back";
    // The automatic discard follows the change of turn by half a second, which leaves time for the
    // card to return to the hand.
    clock.advance(0.5s);
    ASSERT_EQ(sockets.arguments("drop-card").size(), 1);
    EXPECT_EQ(lastSent("drop-card")["card"].toString(), "BPJ") << "the drawn card, which was on the desk";
    EXPECT_EQ(hand().count, 13);
    // The further two seconds would bring out a second discard if one were still scheduled.
    clock.advance(2s);
    EXPECT_EQ(sockets.arguments("drop-card").size(), 1);
}

TEST_F(PointTable, TheResetClearsTheGameAndTheNextHandComesWithItsCards) {
    pushStatus(running());
    // The first status of a game asks for the cards, naming the game by its number.
    EXPECT_EQ(sockets.arguments("my-card").size(), 1);
    EXPECT_EQ(lastSent("my-card")["gameid"].toString(), "12");
    dealHand();
    pushStatus(finished());
    // The same ending arrives twice, as repeated triggers can cause. There must still be one
    // result row for each of the two players, and the countdown must show its first length of 5.
    pushStatus(finished());
    EXPECT_TRUE(table.resultShown);
    EXPECT_EQ(table.results.size(), 2);
    EXPECT_EQ(table.results[0].status, "Winner");
    EXPECT_EQ(table.countdownText.value(), "New game starts in 5!");
    clock.advance(5s);
    EXPECT_FALSE(table.resultShown);
    EXPECT_EQ(sockets.arguments("start-game").size(), 1);
    EXPECT_EQ(hand().count, 0);

    QJsonObject next = running();
    // The new number marks another game, so the cards are requested a second time. The hand stays
    // empty until they arrive.
    next["active_game_id"] = "13";
    pushStatus(next);
    EXPECT_EQ(sockets.arguments("my-card").size(), 2);
    EXPECT_EQ(hand().count, 0) << "no hand before its cards";
    dealHand();
    EXPECT_EQ(hand().count, 13);
    pushStatus(finished(next));
    // Games after the first use the longer countdown of 10.
    EXPECT_EQ(table.countdownText.value(), "New game starts in 10!");
}

TEST_F(PointTable, ALostLinkSaysDisconnectedAndStaysDown) {
    // The link is opened without automatic reconnection, so the message is not replaced by a
    // silent retry.
    EXPECT_FALSE(sockets.options["/rummy"].reconnection);
    sockets.disconnect();
    EXPECT_EQ(table.connectiontext.value(), "Disconnected");
}

TEST_F(PointTable, LeavingWaitsForTheServerWhileTheLinkIsUp) {
    table.leave();
    EXPECT_EQ(sockets.arguments("leave-table").last(), R"({"user_id":"7","token":"secret-token"})");
    // Before leaving, this trigger would have pulled a status for game 12.
    sockets.receive("trigger", "12");
    EXPECT_TRUE(http.sent("status").isEmpty()) << "a trigger after leaving is ignored";
}

struct PoolTable : TableFixture<PoolRummyConnection> {
    /// A game ends with these running totals.
    void finishWith(int mine, int theirs) {
        // A running status comes first, so that the finished one ends a game in progress.
        pushStatus(running());
        QJsonObject status = finished();
        // The totals are text, as the server sends them. The opponent's row is last, so the
        // player's own total has to be found by user id and not by position.
        status["points"] = QJsonArray{QJsonObject{{"game_id", "12"},
                                                  {"user_id", "7"},
                                                  {"points", "20"},
                                                  {"total_points", QString::number(mine)}},
                                      QJsonObject{{"game_id", "12"},
                                                  {"user_id", "8"},
                                                  {"points", "80"},
                                                  {"total_points", QString::number(theirs)}}};
        pushStatus(status);
    }
};

TEST_F(PoolTable, AHundredStaysAndAnOpponentAboveItLeavesTheWinner) {
    // The empty values come from the pool preferences, which the fixture leaves unset. The Id
    // field is still present, whereas the point table's record has none.
    EXPECT_EQ(sockets.arguments("get-table").last(),
              R"({"user_id":"7","token":"secret-token","no_of_players":"","boot_value":"","Id":""})");
    // Both totals sit exactly on the limit, and the series goes on.
    finishWith(100, 100);
    EXPECT_FALSE(table.closing);
    EXPECT_EQ(table.countdownText.value(), "New game starts in 14!");
    // Fifteen seconds outlast the countdown of 14, so the next game starts and start-game is sent
    // once.
    clock.advance(15s);
    finishWith(100, 101);
    EXPECT_TRUE(table.closing);
    EXPECT_EQ(table.countdownText.value(), "Congratulations!! You Won the Game");
    // Thirty seconds would be enough for two more countdowns, so a single start-game proves that
    // none was running.
    clock.advance(30s);
    EXPECT_EQ(sockets.arguments("start-game").size(), 1) << "no countdown after the series";
}

TEST_F(PoolTable, MoreThanAHundredIsOut) {
    // The opponent's 20 plays no part, because the player's own total already ends the series.
    finishWith(101, 20);
    EXPECT_TRUE(table.closing);
    EXPECT_EQ(table.countdownText.value(), "Better Luck Next Time!! You Exceeded 100 points");
}

using DealTable = TableFixture<DRummyConnection>;

TEST_F(DealTable, PointsRowsAreKeptOncePerDealAndAMissingWinnerDecidesNothing) {
    QJsonObject status = running();
    const QJsonArray rows{QJsonObject{{"game_id", "12"}, {"user_id", "7"}, {"points", "0"}},
                          QJsonObject{{"game_id", "12"}, {"user_id", "8"}, {"points", "45"}}};
    status["points"] = rows;
    // The same two rows arrive three times, twice while the game runs and once with its end, yet
    // only two may be kept.
    pushStatus(status);
    pushStatus(status);
    // The finished status names the winner of the deal but has no winner of the table.
    QJsonObject over = finished(status);
    pushStatus(over);
    EXPECT_EQ(table.roundpoints.size(), 2);
    EXPECT_FALSE(table.closing) << "no table_winner_id: the next deal follows";
    EXPECT_EQ(table.countdownText.value(), "New game starts in 14!");
    EXPECT_TRUE(log.has("without a table winner"));

    // The table of points is filled on request. The single deal gives one row, with its cells in
    // the order of the seats.
    table.showpoints();
    ASSERT_EQ(table.pointsRows.size(), 1);
    EXPECT_EQ(table.pointsRows[0].cells, (QStringList{" (0)", " (45)"}));
    EXPECT_EQ(table.pointsHeader.value(), (QStringList{"Player 1 Asha", "Player 2 Meera"}));

    // The countdown of 14 has to run out before the next deal can be played to its end.
    clock.advance(15s);
    QJsonObject second = running();
    second["active_game_id"] = "13";
    // The table's winner is the opponent although the deal itself names the player. The table's
    // winner decides, so the series closes as lost.
    second["table_winner_id"] = "8";
    pushStatus(finished(second));
    EXPECT_TRUE(table.closing);
    EXPECT_EQ(table.countdownText.value(), "Better Luck Next Time!! You Lost");
}

} // namespace
