/*
 * Plays a Teen Patti table from outside: socket events and status replies go in, and seats,
 * buttons, texts and sent events are checked. A trigger makes the table request a status over
 * http, and the reply updates what is shown. Turn buttons, card names, move badges and the next
 * game depend on timers, so tests advance the clock before checking them. The fixture has already
 * joined table 31, so the wait for a game is running when a test begins. The later tests cut and
 * restore the link, and check what survives and that no move is repeated.
 */
#include "games/cardtables/teenpatti/TeenPattiSocketManager.h"
#include "uikit/tests/KitFixture.h"

#include <QJsonDocument>
#include <QSignalSpy>

namespace {

/// A Teen Patti table fed as the live-table server would feed it. The player is 7; 8 and 9 are others.
struct TeenPattiTable : KitFixture {
    TeenPattiTable() {
        logIn();
        // The boot has to be stored before the table joins, because the join message carries it as
        // boot_value.
        preferences.set("Gettpboot", "10");
        table.Start();
        sockets.connect();
        sockets.receive("get-table", R"({"code":200,"message":"Success","table_data":[{"table_id":"31"}]})");
    }

    static QJsonObject user(const QString& id, const QString& name) {
        return {{"user_id", id}, {"name", name}, {"wallet", "500.00"}, {"profile_pic", ""}};
    }
    // The flags are text, as in the replies. A packed "1" takes the player out of the count that
    // chooses between show and side show, and a seen "1" swaps the blind buttons for the chaal
    // ones.
    static QJsonObject player(const QString& id, const QString& packed = "0", const QString& seen = "0") {
        return {{"user_id", id}, {"packed", packed}, {"seen", seen}};
    }

    // chaal is the id of the player to move, and "" means nobody is. An empty players array falls
    // back to three unpacked, unseen players, so this helper cannot build a status without
    // players; set game_users afterwards for that.
    QJsonObject running(const QString& chaal = "7", QJsonArray players = {}) {
        if (players.isEmpty())
            players = {player("7"), player("8"), player("9")};
        return {{"table_users", QJsonArray{user("8", "Meera"), user("7", "Asha"), user("9", "Kabir")}},
                {"table_detail",
                 QJsonObject{{"boot_value", "10"}, {"pot_limit", "1000"}, {"maximum_blind", "4"}}},
                {"active_game_id", "12"},
                {"game_status", 1},
                {"table_amount", "10"},
                {"game_log",
                 QJsonArray{QJsonObject{{"user_id", "8"}, {"amount", "10"}, {"seen", "0"}, {"plus", "0"}}}},
                {"game_users", players},
                {"chaal", chaal},
                {"game_amount", "30"},
                {"code", 200}};
    }

    // The trigger must come first, since it causes the request that the reply answers. By default
    // it asks for a refresh; a game id can be passed instead.
    void pushStatus(const QJsonObject& status, const QString& trigger = "call_status") {
        sockets.receive("trigger", trigger);
        http.reply("status", QJsonDocument(status).toJson(QJsonDocument::Compact));
    }

    QJsonObject lastSent(const QString& event) {
        return json::parse(sockets.arguments(event).last()).toObject();
    }

    TeenPattiSocketManager table;
};

} // namespace

TEST_F(TeenPattiTable, JoinsWithTheStoredBootAndAsksForAGameAfterTheWait) {
    // The raw text is compared, which pins the order of the keys and the quoting of the values as
    // well as their content.
    EXPECT_EQ(QString::fromUtf8(sockets.arguments("get-table").last()),
              R"({"user_id":"7","token":"secret-token","boot_value":"10"})");
    EXPECT_EQ(table.tableIdText.value(), "Table ID: 31");
    // 6.9 and then 7.1 seconds bracket the seven-second wait that began with the join in the
    // fixture.
    clock.advance(6.9s);
    EXPECT_TRUE(sockets.arguments("start-game").isEmpty());
    clock.advance(0.2s);
    ASSERT_EQ(sockets.arguments("start-game").size(), 1);
    // A 409 here still names a running game, so the table takes its id, turns the number 12 into
    // text and asks for its status.
    sockets.receive("start-game", R"({"code":409,"game_id":12,"message":"Game started"})");
    EXPECT_EQ(table.gameID(), "12");
    EXPECT_EQ(http.sent("api/game/status").last().field("game_id"), "12");
    EXPECT_EQ(http.sent("api/game/status").last().field("table_id"), "31");
}

TEST_F(TeenPattiTable, SeatsThePlayerFirstAndShowsTheServersStake) {
    pushStatus(running());
    // table_users lists 8, 7, 9 but the seats come out as 7, 8, 9. The player moves to the front
    // and the others keep their order; turning the list round him would put Kabir next.
    EXPECT_EQ(table.seats[0].userId, "7");
    EXPECT_EQ(table.seats[1].name, "Meera");
    EXPECT_EQ(table.seats[2].name, "Kabir");
    EXPECT_TRUE(table.seats[3].empty);
    EXPECT_EQ(table.info.value(), "#12     Teen Patti    10");
    EXPECT_EQ(table.potText.value(), "2. Pot Value - 1000");
    EXPECT_EQ(table.stakeText.value(), "10");
    EXPECT_EQ(table.doubleText.value(), "20");
    EXPECT_TRUE(table.blindbtn.value());
    EXPECT_FALSE(table.chaalbtn.value());
    EXPECT_EQ(table.seats[1].badge, "Blind");
    EXPECT_TRUE(table.slideshow.value()) << "three in play ask for a side show";
    EXPECT_FALSE(table.show.value());

    EXPECT_FALSE(table.canvas.value());
    clock.advance(1s);
    EXPECT_TRUE(table.canvas.value()) << "the turn shows a moment after the status";
    EXPECT_TRUE(table.seats[0].turn);
    sockets.receive("timer", "20");
    clock.advance(2s);
    EXPECT_NEAR(table.seats[0].value, 1.0 / 3, 0.01);
}

TEST_F(TeenPattiTable, OffersTheShowOnceFewerThanThreeAreInPlay) {
    // Packed players do not count. Three players with one packed leave two in play, so the show is
    // offered; four with one packed leave three, so the side show is.
    const std::vector<std::pair<QJsonArray, bool>> cases{
        {{player("7"), player("8")}, true},
        {{player("7"), player("8"), player("9", "1")}, true},
        {{player("7"), player("8"), player("9"), player("10", "1")}, false},
    };
    for (const auto& [players, showOnly] : cases) {
        // The turn is with 8, so the choice depends on who is in play and not on whose move it is.
        pushStatus(running("8", players));
        EXPECT_EQ(table.show.value(), showOnly);
        EXPECT_EQ(table.slideshow.value(), !showOnly);
    }
}

TEST_F(TeenPattiTable, MovesSendWhatTheButtonsShow) {
    pushStatus(running());
    clock.advance(1s);
    table.Blind2x();
    EXPECT_EQ(QString::fromUtf8(sockets.arguments("chaal").last()),
              R"({"user_id":"7","plus":"1","bot":"0","token":"secret-token"})");
    EXPECT_EQ(table.amount(), 20);
    table.Chaal();
    EXPECT_EQ(lastSent("chaal")["plus"], "0") << "the double is for one move";
    table.GameSideShow();
    EXPECT_EQ(lastSent("slide-show")["prev_user_id"], "9") << "the first player asks the last";
    table.CALL_Pack();
    EXPECT_EQ(lastSent("pack-game")["timeout"], "0");
    clock.advance(0.5s);
    EXPECT_FALSE(table.canvas.value());
}

TEST_F(TeenPattiTable, OnlyARefusedChaalLeavesTheTable) {
    // The number 406 is hidden in the game id, the amount and a plain text. Only the code field
    // may decide, so searching the message for 406 would wrongly leave the table.
    sockets.receive("chaal", R"({"code":200,"message":"Success","game_id":"1406","amount":"406"})");
    sockets.receive("chaal", "Chaal 406 done");
    // Three seconds is longer than the two after which a refused player leaves, so a leave started
    // by mistake would show here.
    clock.advance(3s);
    EXPECT_TRUE(sockets.arguments("leave-table").isEmpty());
    EXPECT_TRUE(toasts.isEmpty());
    sockets.receive("chaal", R"({"code":406,"message":"Low balance"})");
    EXPECT_EQ(toasts, QStringList{"Insufficient Coins"});
    clock.advance(2s);
    EXPECT_EQ(
        QString::fromUtf8(sockets.arguments("leave-table").last()),
        R"({"Id":"","user_id":"7","token":"secret-token","no_of_players":"","tournament_id":"","boot_value":""})");
}

TEST_F(TeenPattiTable, AGameEndsOnceAndTheNextIsAskedForOnce) {
    // Letting the first wait run out gets its start-game sent now, so the count taken later grows
    // only by the request for the next game.
    clock.advance(7.1s);
    pushStatus(running());
    QJsonObject finished = running("");
    finished["game_status"] = 2;
    finished["winner_user_id"] = "7";
    QJsonArray players{player("7"), player("8")};
    players[0] =
        QJsonObject{{"user_id", "7"}, {"card1", "RPA"}, {"card2", "BLA"}, {"card3", "RSA"}, {"packed", "0"}};
    players[1] = QJsonObject{{"user_id", "8"}, {"name", "Meera"}, {"card1", "RP2"},
                             {"card2", "BL5"}, {"card3", "RS9"},  {"packed", "0"}};
    finished["game_users"] = players;
    pushStatus(finished);
    clock.advance(1s);
    // The finished status is sent again while the result is showing, and once more after the next
    // game was asked for. Neither repeat may count a second win, reopen the panel or send another
    // start-game.
    pushStatus(finished);
    EXPECT_TRUE(table.showpanel.value());
    EXPECT_EQ(table.showWinner.value(), 1);
    // Card codes are put in lower case, and the player's own three are left out of this list.
    EXPECT_EQ(table.opponentcards.value(), (QStringList{"rp2", "bl5", "rs9"}));
    EXPECT_TRUE(table.seats[0].winner);
    const qsizetype before = sockets.arguments("start-game").size();
    clock.advance(20s);
    pushStatus(finished);
    clock.advance(20s);
    EXPECT_EQ(sockets.arguments("start-game").size(), before + 1);
    EXPECT_FALSE(table.showpanel.value());
}

TEST_F(TeenPattiTable, SeenCardsAreNamedAndTheBlindButtonsGo) {
    QJsonObject seen = running("7", {player("7", "0", "1"), player("8"), player("9")});
    // Case and underscore are both evened out, so "RP_Q" becomes "rpq" while "bpk" passes
    // unchanged.
    seen["cards"] = QJsonArray{QJsonObject{{"card1", "RP_Q"}, {"card2", "bpk"}, {"card3", "RSA"}}};
    pushStatus(seen);
    EXPECT_TRUE(table.chaalbtn.value());
    EXPECT_FALSE(table.blind2x.value());
    EXPECT_EQ(table.seats[0].cards, (QStringList{"rpq", "bpk", "rsa"}));
    clock.advance(1.5s);
    EXPECT_EQ(table.typetext.value(), "SEQUENCE");
}

TEST_F(TeenPattiTable, MalformedRepliesAndUnknownCardsAreSkipped) {
    pushStatus(running());
    sockets.receive("timer", "soon");
    sockets.receive("trigger", "call_status");
    // A body that is not JSON is logged and dropped, and the seats from the status before must
    // stay.
    http.reply("status", "<html>");
    QJsonObject odd = running();
    // With one unknown card the hand gets no type at all, even though the other two are readable.
    odd["cards"] = QJsonArray{QJsonObject{{"card1", "rpz"}, {"card2", "bpk"}, {"card3", "rsa"}}};
    pushStatus(odd);
    clock.advance(2s);
    EXPECT_EQ(table.typetext.value(), "");
    EXPECT_EQ(table.seats[1].name, "Meera");
    EXPECT_TRUE(log.has("skipped a timer that is no number"));
    EXPECT_TRUE(log.has("skipped a malformed status"));
    sockets.receive("get-table", R"({"code":406,"message":"Table full"})");
    EXPECT_EQ(toasts.last(), "Table full");
}

TEST_F(TeenPattiTable, LeavingWithTheSocketDownGoesHomeAtOnceAndForgetsThePrivateTable) {
    preferences.set("table_id", "88");
    preferences.set("create", "create");
    preferences.set("join", "join");
    // With the link down no answer to a leave can arrive, so leave() has to go home by itself. The
    // clock is not advanced before the check, which rules out a delay.
    sockets.disconnect();
    EXPECT_TRUE(table.Reconn_Canvas.value());
    table.leave();
    EXPECT_EQ(scenes.history.size(), 1);
    for (const char* key : {"table_id", "create", "join"})
        EXPECT_FALSE(preferences.has(key)) << key;
}

TEST_F(TeenPattiTable, AStatusThatSeatsThePlayerNowhereGoesHomeAndForgetsThePrivateTable) {
    preferences.set("table_id", "88");
    preferences.set("join", "join");
    QJsonObject status = running();
    // Player 7 is still in game_users here, so it is his absence from table_users that sends him
    // home.
    status["table_users"] = QJsonArray{user("8", "Meera"), user("9", "Kabir")};
    pushStatus(status);
    EXPECT_EQ(scenes.history.size(), 1);
    EXPECT_FALSE(preferences.has("table_id"));
    EXPECT_FALSE(preferences.has("join"));
}

TEST_F(TeenPattiTable, ALinkThatComesBackJoinsAgainAndRepeatsNothing) {
    EXPECT_TRUE(sockets.options["/teenpatti"].reconnection);
    clock.advance(7.1s);
    sockets.receive("start-game", R"({"code":409,"game_id":12,"message":"Game started"})");
    http.reply("status", QJsonDocument(running()).toJson(QJsonDocument::Compact));
    clock.advance(1s);
    ASSERT_TRUE(table.canvas.value());
    // One move is sent before the link drops, so the count of one at the end shows that it was not
    // sent again on return.
    table.Chaal();
    sockets.disconnect();
    EXPECT_TRUE(table.Reconn_Canvas.value());

    sockets.connect();
    EXPECT_FALSE(table.Reconn_Canvas.value());
    ASSERT_EQ(sockets.arguments("get-table").size(), 2);
    EXPECT_EQ(sockets.arguments("get-table").last(), sockets.arguments("get-table").first());
    sockets.receive("get-table", R"({"code":200,"message":"Success","table_data":[{"table_id":"31"}]})");
    // Ten seconds would be enough for the seven-second wait to run out, had joining again started
    // one.
    clock.advance(10s);
    EXPECT_FALSE(table.waiting.value()) << "no wait for a game that is under way";
    QJsonObject later = running("9");
    later["game_log"] =
        QJsonArray{QJsonObject{{"user_id", "8"}, {"amount", "10"}, {"seen", "0"}, {"plus", "0"}},
                   QJsonObject{{"user_id", "7"}, {"amount", "10"}, {"seen", "0"}, {"plus", "0"}}};
    later["game_amount"] = "50";
    pushStatus(later);
    EXPECT_EQ(table.amounttext.value(), "50");
    EXPECT_EQ(table.seats[0].userId, "7");
    EXPECT_EQ(sockets.arguments("start-game").size(), 1);
    EXPECT_EQ(sockets.arguments("chaal").size(), 1);
    for (const char* move : {"pack-game", "see-card", "show-game", "slide-show", "do-slide-show"})
        EXPECT_TRUE(sockets.arguments(move).isEmpty()) << move;
}

TEST_F(TeenPattiTable, SeatedAtAnotherTableOnJoiningAgainItAsksForAGameThere) {
    pushStatus(running());
    sockets.disconnect();
    sockets.connect();
    // Another table id means the old game must be cleared and the wait begun afresh. When the id
    // is still 31, as in the test before, a running game is kept.
    sockets.receive("get-table", R"({"code":200,"message":"Success","table_data":[{"table_id":"32"}]})");
    EXPECT_EQ(table.tableIdText.value(), "Table ID: 32");
    EXPECT_FALSE(table.seats[0].playing) << "the last table's game is gone";
    clock.advance(7.1s);
    ASSERT_EQ(sockets.arguments("start-game").size(), 1);
    sockets.receive("start-game", R"({"code":409,"game_id":40,"message":"Game started"})");
    EXPECT_EQ(http.sent("api/game/status").last().field("table_id"), "32");
    EXPECT_EQ(http.sent("api/game/status").last().field("game_id"), "40");
}

TEST_F(TeenPattiTable, ALinkLostBeforeTheFirstGameAsksForItAgain) {
    // Three seconds of the first wait are used up. Had it gone on after the new join, start-game
    // would go out within the 6.9 seconds checked below.
    clock.advance(3s);
    sockets.disconnect();
    sockets.connect();
    sockets.receive("get-table", R"({"code":200,"message":"Success","table_data":[{"table_id":"31"}]})");
    clock.advance(6.9s);
    EXPECT_TRUE(sockets.arguments("start-game").isEmpty()) << "the wait starts again with the join";
    clock.advance(0.2s);
    EXPECT_EQ(sockets.arguments("start-game").size(), 1);
}

TEST_F(TeenPattiTable, AGameThatEndedUnseenGivesWayToTheNext) {
    QJsonObject seen = running("8", {player("7", "0", "1"), player("8"), player("9")});
    seen["cards"] = QJsonArray{QJsonObject{{"card1", "RPA"}, {"card2", "BLA"}, {"card3", "RSA"}}};
    pushStatus(seen);
    clock.advance(2s);
    ASSERT_EQ(table.typetext.value(), "SET");
    sockets.disconnect();
    sockets.connect();
    sockets.receive("get-table", R"({"code":200,"message":"Success","table_data":[{"table_id":"31"}]})");

    // The spy is set up after the link returns, so it counts only the deal of game 13.
    QSignalSpy dealt(&table, &TeenPattiSocketManager::dealt);
    QJsonObject next = running("7");
    // No finished status for game 12 ever came, so the changed id is the only sign that it ended.
    // The cards, their name and the seen state all belong to the old game and must go with it.
    next["active_game_id"] = "13";
    pushStatus(next, "13");
    EXPECT_EQ(dealt.count(), 1) << "the new game is dealt";
    EXPECT_TRUE(table.mycards.value().isEmpty());
    EXPECT_TRUE(table.seats[0].cards.isEmpty());
    EXPECT_EQ(table.typetext.value(), "");
    EXPECT_EQ(table.seats[0].badge, "Blind");
    EXPECT_TRUE(table.blindbtn.value());
    EXPECT_FALSE(table.chaalbtn.value());
}

TEST_F(TeenPattiTable, EachMoveBadgeShowsForTwoSeconds) {
    pushStatus(running("9"));
    const auto movedBy = [&](const QString& id, const QString& seen, const QString& plus) {
        QJsonObject status = running("7");
        status["game_log"] =
            QJsonArray{QJsonObject{{"user_id", id}, {"amount", "20"}, {"seen", seen}, {"plus", plus}}};
        pushStatus(status);
    };
    movedBy("9", "1", "1");
    // No time passes in this loop, so the badge of 9 must outlast six later moves. Each badge also
    // has to expire by itself: if newer moves took over one shared timer, an older badge could
    // stay for good.
    for (int round = 0; round < 3; ++round) {
        movedBy("8", "0", "0");
        movedBy("7", "1", "0");
    }
    EXPECT_EQ(table.seats[2].move, "Chaal 2x") << "a badge of an earlier move lasts while others come";
    EXPECT_EQ(table.seats[1].move, "Blind");
    EXPECT_EQ(table.seats[0].move, "Chaal");
    clock.advance(2.1s);
    for (const TPSeatRow& seat : table.seats)
        EXPECT_EQ(seat.move, "") << seat.userId;
}
