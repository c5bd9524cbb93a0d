/*
 * Drives the poker table through fake sockets, fake HTTP and a manual clock, and checks both what
 * it draws and what it sends. Joining gives a table id, a trigger makes the table ask for its
 * status, and the reply decides seats, cards and buttons. A countdown of 7 seconds comes before
 * each request to start a hand. The later tests break the link at different moments to see what is
 * joined, asked for or sent again.
 */
#include "games/cardtables/poker/PokerGameSocketManager.h"
#include "uikit/tests/KitFixture.h"

#include <QJsonDocument>

namespace {

/// A poker table fed as the servers would feed it. The player is 7; 8 and 9 are others.
struct PokerGame : KitFixture {
    // The login and the blind are set before Start and the connection, because the join sent on
    // connecting carries the user id, the token and the blind of "5". The reply seats the player
    // at table 4, the id that later requests must carry.
    PokerGame() {
        logIn();
        preferences.set("PokerDataTablePerClick", "5");
        table.Start();
        sockets.connect();
        sockets.receive("table-users",
                        R"({"code":200,"message":"Success","table_data":[{"poker_table_id":"4"}]})");
    }

    static QJsonObject seat(const QString& id, const QString& name) {
        return {{"id", id}, {"user_id", id}, {"name", name}, {"wallet", "500.00"}};
    }

    // The defaults give the player a pair of aces and list them second, so that a test can see
    // them moved to seat 0. The last row, with the id "0", is an empty place. An argument names
    // whose turn it is, and check chooses between the two button panels.
    QJsonObject running(const QString& chaal, const QJsonArray& middle = {}, int check = 0) {
        return {{"table_users", QJsonArray{seat("8", "Meera"), seat("7", "Asha"), seat("9", "Kabir"),
                                           QJsonObject{{"id", "0"}}}},
                {"active_game_id", 3},
                {"game_status", 1},
                {"table_amount", 50},
                {"game_users", QJsonArray{QJsonObject{{"user_id", "7"}, {"total_amount", "40"}}}},
                {"chaal", chaal},
                {"middle_card", middle},
                {"game_amount", "300"},
                {"cards", QJsonArray{QJsonObject{{"card1", "RPA"}, {"card2", "BLA"}}}},
                {"check", check}};
    }

    // The trigger has to come first: it makes the table send the status request that the reply
    // then answers.
    void pushStatus(const QJsonObject& status, const QString& trigger = "call_status") {
        sockets.receive("trigger", trigger);
        http.reply("api/poker/status", QJsonDocument(status).toJson(QJsonDocument::Compact));
    }

    /// Gets a hand going: a status during the countdown, the countdown, and the first status of the hand.
    void startHand(const QJsonObject& first) {
        pushStatus(first);
        // Just past the 7 seconds, so that the start request has gone out before the hand's first
        // status arrives.
        clock.advance(7.1s);
        pushStatus(first, "3"); // the hand's id
    }

    // Needs a move already sent, since last() may not be called on an empty list.
    QJsonObject lastChaal() { return json::parse(sockets.arguments("chaal").last()).toObject(); }

    PokerGameSocketManager table;
};

// Takes the cards in the order the server lists them, newest first; the table shows them the other
// way round.
QJsonArray middle(const QStringList& newestFirst) {
    QJsonArray rows;
    for (const QString& card : newestFirst)
        rows += QJsonObject{{"card", card}};
    return rows;
}

} // namespace

TEST_F(PokerGame, SeatsAsManyAsTheStatusListsAndCountsDownOnce) {
    EXPECT_EQ(QString::fromUtf8(sockets.arguments("table-users").last()),
              R"({"user_id":"7","token":"secret-token","blind_1":"5"})");
    pushStatus(running("7"));
    // Four rows are listed but only three seats appear, as the "0" row is left out. The player
    // comes first and the others keep their listed order, so Meera is seat 1.
    ASSERT_EQ(table.seats.size(), 3);
    EXPECT_EQ(table.seats[0].userId, "7");
    EXPECT_EQ(table.seats[1].name, "Meera");
    clock.advance(3s);
    pushStatus(running("7"));
    // 7 less the 3 seconds gone. A countdown begun anew by the second status would show 7 here and
    // would not end within the 5 seconds that follow.
    EXPECT_EQ(table.waittext.value(), "4");
    clock.advance(5s);
    ASSERT_EQ(sockets.arguments("start-game").size(), 1) << "a status during the countdown starts no other";
    EXPECT_EQ(QString::fromUtf8(sockets.arguments("start-game").last()),
              R"({"user_id":"7","token":"secret-token","blind_1":"5","table_id":"4"})");
    EXPECT_EQ(http.sent("api/poker/status").last().field("poker_table_id"), "4");
}

TEST_F(PokerGame, TheRaiseSendsWhatItShowsAndTheCheckPanelStandsAlone) {
    startHand(running("7"));
    EXPECT_EQ(table.calltext.value(), "CALL 50");
    EXPECT_EQ(table.raisetext.value(), "RAISE 600");
    EXPECT_TRUE(table.buttonspanel.value());
    EXPECT_FALSE(table.buttonspanelcheck.value());
    table.Raise();
    // The amount equals the number on the raise label. The rule 9 is a pair, and the value is 0
    // because only the two hand cards are out.
    EXPECT_EQ(
        QString::fromUtf8(sockets.arguments("chaal").last()),
        R"({"user_id":"7","plus":"0","token":"secret-token","rule":"9","value":"0","game_id":"3","chaal_type":"3","amount":"600","raise":""})");
    table.SliderRaise(50);
    EXPECT_EQ(table.slidertext.value(), "60.00");
    table.SliderRaiseButton();
    // The amount goes in its shortest text, though the labels show two decimals.
    EXPECT_EQ(lastChaal()["amount"], "60");
    table.SliderRaise(25);
    EXPECT_EQ(table.slidertext.value(), "50.00");
    table.SliderRaiseButton();
    EXPECT_EQ(lastChaal()["amount"], "50");

    pushStatus(running("7", {}, 1));
    EXPECT_FALSE(table.buttonspanel.value());
    EXPECT_TRUE(table.buttonspanelcheck.value());
    table.Check();
    EXPECT_EQ(lastChaal()["chaal_type"], "1");
    // Once the turn is another player's, both panels must close, whichever of them was open.
    pushStatus(running("8", {}, 0));
    EXPECT_FALSE(table.buttonspanel.value());
    EXPECT_FALSE(table.buttonspanelcheck.value());
}

TEST_F(PokerGame, JoiningLateOpensEveryMiddlePlace) {
    startHand(running("8", middle({"BL10", "RS4", "BP9", "RSA"})));
    // All four cards are open without any time passing, oldest first, and the fifth place stays an
    // empty string until its card comes.
    EXPECT_EQ(table.middlecards.value(), (QStringList{"rsa", "bp9", "rs4", "bl10", ""}));
    EXPECT_EQ(table.typetext.value(), "THREE OF KIND");
    table.Call();
    EXPECT_EQ(lastChaal()["rule"], "7");
    // Three aces and the rest of the six cards: 14+14+14+9+4+10 is 65.
    EXPECT_EQ(lastChaal()["value"], "65");
    pushStatus(running("8", middle({"BPA", "BL10", "RS4", "BP9", "RSA"})));
    EXPECT_EQ(table.middlecards.value().last(), "bpa");
    EXPECT_EQ(table.typetext.value(), "FOUR OF A KIND");
}

TEST_F(PokerGame, TheHandLabelNamesTheRuleThatTheMoveSends) {
    // A-2-3-4-5 of mixed suits: the ace counts high only, so this is no straight.
    QJsonObject status = running("7", middle({"RP5", "BP4", "RS3"}));
    status["cards"] = QJsonArray{QJsonObject{{"card1", "RPA"}, {"card2", "BL2"}}};
    startHand(status);
    EXPECT_EQ(table.typetext.value(), "HIGH CARD");
    table.Call();
    EXPECT_EQ(lastChaal()["rule"], "10");
    EXPECT_EQ(lastChaal()["value"], "28");
}

TEST_F(PokerGame, AShowdownShowsTheWinnerOnceAndDealsAgain) {
    startHand(running("7"));
    QJsonObject ended = running("");
    ended["game_status"] = 2;
    ended["winner_user_id"] = "8";
    ended["game_users"] = QJsonArray{QJsonObject{{"user_id", "8"}, {"card1", "RPK"}, {"card2", "BLK"}}};
    pushStatus(ended);
    // The same finished status again must not begin a second ending.
    pushStatus(ended);
    EXPECT_TRUE(table.seats[1].winner);
    EXPECT_EQ(table.seats[1].cards, (QStringList{"rpk", "blk"}));
    clock.advance(2.1s);
    EXPECT_FALSE(table.seats[1].winner);
    EXPECT_TRUE(table.middlecards.value().first().isEmpty());
    // The winner is cleared after about 2 seconds and the next countdown takes 7, so the second
    // start request is due by 9.1 seconds. No new status is needed for it.
    clock.advance(7s);
    EXPECT_EQ(sockets.arguments("start-game").size(), 2);
}

TEST_F(PokerGame, RefusalsAndMalformedEventsAreSkipped) {
    sockets.receive("poker_timer", "soon");
    sockets.receive("trigger", "call_status");
    // A reply that cannot be parsed must not block the next pull: the hand started below still
    // goes through.
    http.reply("api/poker/status", "{oops");
    QJsonObject odd = running("7");
    odd["cards"] = QJsonArray{QJsonObject{{"card1", "RPZ"}, {"card2", "BLA"}}};
    startHand(odd);
    // With one unreadable card the hand gets no label at all, rather than one made from the ace
    // alone.
    EXPECT_EQ(table.typetext.value(), "");
    EXPECT_TRUE(log.has("skipped a timer that is no number"));
    sockets.receive("table-users", R"({"code":406,"message":"Low balance"})");
    EXPECT_EQ(toasts.last(), "Low balance");
    clock.advance(3.1s);
    EXPECT_EQ(scenes.history.size(), 1);
}

TEST_F(PokerGame, ALostLinkIsLoggedAndTheLinkBackJoinsAgainAndRepeatsNoMove) {
    EXPECT_TRUE(sockets.options["/poker"].reconnection);
    startHand(running("7"));
    table.Call();
    sockets.disconnect();
    EXPECT_TRUE(log.has("disconnected from /poker"));
    sockets.connect();
    ASSERT_EQ(sockets.arguments("table-users").size(), 2);
    EXPECT_EQ(sockets.arguments("table-users").last(), sockets.arguments("table-users").first());
    sockets.receive("table-users",
                    R"({"code":200,"message":"Success","table_data":[{"poker_table_id":"4"}]})");
    pushStatus(running("7"));
    EXPECT_TRUE(table.buttonspanel.value()) << "the turn is the player's still, as the server says";
    // Still only the call made before the link was lost: joining again must not resend it.
    EXPECT_EQ(sockets.arguments("chaal").size(), 1);
    EXPECT_TRUE(sockets.arguments("pack-game").isEmpty());
    // Longer than a whole countdown, so a start request wrongly scheduled by the new join would
    // show in the count.
    clock.advance(10s);
    EXPECT_EQ(sockets.arguments("start-game").size(), 1);
}

TEST_F(PokerGame, AStartRequestLostWithTheLinkIsAskedForAgain) {
    pushStatus(running("7"));
    clock.advance(3s);
    sockets.disconnect();
    clock.advance(4.1s); // the countdown ends while the link is down
    sockets.connect();
    sockets.receive("table-users",
                    R"({"code":200,"message":"Success","table_data":[{"poker_table_id":"4"}]})");
    pushStatus(running("7"));
    clock.advance(7.1s);
    // One request was recorded as the countdown ended with the link down, and the other follows
    // the new countdown after joining again.
    EXPECT_EQ(sockets.arguments("start-game").size(), 2);
}

TEST_F(PokerGame, SeatedAtAnotherTableOnJoiningAgainItCountsDownToAHandThere) {
    startHand(running("7"));
    sockets.disconnect();
    sockets.connect();
    sockets.receive("table-users",
                    R"({"code":200,"message":"Success","table_data":[{"poker_table_id":"6"}]})");
    pushStatus(running("8"));
    // The status still carries two cards and the same game id 3, so the hand has to be cleared
    // without a new id to prompt it.
    EXPECT_TRUE(table.mycards.value().isEmpty()) << "the last table's hand is gone";
    clock.advance(7.1s);
    ASSERT_EQ(sockets.arguments("start-game").size(), 2);
    EXPECT_EQ(json::parse(sockets.arguments("start-game").last())["table_id"], "6");
}
