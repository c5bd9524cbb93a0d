/*
 * Plays the server's side of a tournament table and checks what the table shows, sends and opens.
 * Socket events push the table along, and a status arrives in two steps: an event makes the table
 * ask for it, then an HTTP reply delivers it. The tests follow a deal through its end, where the
 * message and the table's winner decide between a next deal, a return to the list and staying.
 */
#include "games/rummy/tournament/TRummy_connection.h"
#include "uikit/tests/KitFixture.h"

#include <QJsonDocument>

namespace {

using testing::ElementsAre;

/// The tournament table, driven as the live-table server would drive it; the player is 7.
struct TournamentTable : KitFixture {
    // The order matters: the tournament id has to be stored before Start, since the table joins by
    // it, and the socket has to be connected before it can deliver the table.
    TournamentTable() {
        logIn();
        preferences.set("m_id", "101");
        table.Start();
        sockets.connect();
        sockets.receive("get-table", R"({"code":200,"message":"Success","table_data":[{"table_id":"31"}]})");
    }

    static QJsonObject user(const QString& id, const QString& name, const QString& wallet) {
        return {{"user_id", id}, {"name", name}, {"wallet", wallet}, {"profile_pic", ""}};
    }

    // Phase 1 is a running deal with player 8 to move; in other phases nobody has the turn.
    QJsonObject status(int phase, const QString& message = "Success") {
        return {
            {"table_users", QJsonArray{user("7", "Asha", "999"), user("8", "Meera", "12345")}},
            {"table_detail",
             QJsonObject{{"tournament_id", 101}, {"round", 1}, {"deal_round", 1}, {"total_deal_round", 2}}},
            {"active_game_id", "12"},
            {"game_status", phase},
            {"game_users", QJsonArray{QJsonObject{{"user_id", "7"}, {"packed", "0"}, {"name", "Asha"}},
                                      QJsonObject{{"user_id", "8"}, {"packed", "0"}, {"name", "Meera"}}}},
            {"chaal", phase == 1 ? "8" : ""},
            {"drop_card", QJsonArray{QJsonObject{{"card", "BL9"}}}},
            {"joker", "RS3"},
            {"total_round", 2},
            {"message", message},
            {"next_round_start_time", "14:20"},
            {"code", 200}};
    }

    // Two winners are kept apart: winner_user_id is the winner of this deal, always 8 here, while
    // table_winner_id decides the whole table and is "0" as long as that is open.
    QJsonObject finished(const QString& message, const QString& winner) {
        QJsonObject done = status(2, message);
        done["winner_user_id"] = "8";
        done["table_winner_id"] = winner;
        return done;
    }

    // The event has to come first, because it triggers the request that the reply then answers.
    void pushStatus(const QJsonObject& body) {
        sockets.receive("trigger", "call_status");
        http.reply("rummy-tournament/status", QJsonDocument(body).toJson(QJsonDocument::Compact));
    }

    // The base fixture is built before this member and destroyed after it, so the faked services
    // outlive the table that uses them.
    TRummy_connection table;
};

TEST_F(TournamentTable, JoinsByTheStoredTournamentAndStartsTheNextDealWithIt) {
    EXPECT_EQ(sockets.arguments("get-table").first(),
              R"({"user_id":"7","token":"secret-token","tournament_id":"101"})");
    pushStatus(status(1));
    EXPECT_EQ(table.info.value(), "Deal: 1/2  ,  Round: 1/2");
    EXPECT_EQ(table.tournament_id, "101");
    EXPECT_EQ(table.seats[0].amount, "999");
    EXPECT_EQ(table.seats[1].amount, "12.3k");

    pushStatus(finished("Game Completed", "0"));
    EXPECT_TRUE(table.resultShown.value());
    EXPECT_EQ(table.countdownText.value(), "New game starts in 14!");
    EXPECT_THAT(toasts, testing::IsEmpty());
    // Just past the 14 seconds announced, so the countdown has ended and the next deal has been
    // requested.
    clock.advance(14.1s);
    EXPECT_THAT(scenes.history, testing::IsEmpty()) << "an undecided table with that message stays";
    EXPECT_EQ(sockets.arguments("start-game").last(),
              R"({"user_id":"7","token":"secret-token","tournament_id":"101"})");
    EXPECT_EQ(sockets.arguments("leave-table").size(), 0);
}

// The table has a winner, yet the message about a round sends the player back to the list. The two
// clock steps, 4.9 and then 5.1 seconds in total, pin the wait at about five seconds.
TEST_F(TournamentTable, ARoundThatIsNotTheLastGoesBackToTheListEvenWhenDecided) {
    pushStatus(status(1));
    pushStatus(finished("Round 1 Completed", "8"));
    EXPECT_EQ(table.roundtext.value(), "14:20");
    EXPECT_THAT(toasts, ElementsAre("Round 1 Completed"));
    clock.advance(4.9s);
    EXPECT_THAT(scenes.history, testing::IsEmpty());
    clock.advance(0.2s);
    EXPECT_THAT(scenes.history, ElementsAre("Select Tournament"));
}

TEST_F(TournamentTable, ADecidedFinalStaysWithItsMessage) {
    pushStatus(status(1));
    pushStatus(finished("Game Completed", "7"));
    EXPECT_TRUE(table.closing.value());
    EXPECT_EQ(table.countdownText.value(), "Congratulations!! You won!");
    // Well beyond both the 14 seconds of a new deal and the 5 seconds of a return, to show that
    // neither follows.
    clock.advance(20s);
    EXPECT_THAT(scenes.history, testing::IsEmpty());
    EXPECT_EQ(sockets.arguments("start-game").size(), 0);
}

TEST_F(TournamentTable, TheRoundStartCountdownShowsAndHidesAndSkipsWhatIsNoNumber) {
    sockets.receive("tournament_start_time", "75");
    EXPECT_TRUE(table.joinShown.value());
    EXPECT_EQ(table.join.value(), "Round will start in 1 min 15 sec");
    // Text that is no number leaves the last countdown standing; only the zero below hides it.
    sockets.receive("tournament_start_time", "soon");
    EXPECT_EQ(table.join.value(), "Round will start in 1 min 15 sec");
    sockets.receive("tournament_start_time", "0");
    EXPECT_FALSE(table.joinShown.value());
}

// Deals 13 cards, checks the labels of the groups made from them, then builds a sequence with the
// joker and checks again.
TEST_F(TournamentTable, GroupLabelsCarryNoPointsWhenValid) {
    pushStatus(status(1));
    QJsonArray cards;
    for (const char* card :
         {"RP4", "RP5", "RP6", "BL2", "BL9", "RS5", "RS9", "RSK", "RSQ", "RS2", "BP7", "BP8", "JKR1"})
        cards += QJsonObject{{"id", "1"}, {"card", card}, {"card_group", "0"}};
    sockets.receive("my-card", QString::fromUtf8(json::write(QJsonObject{{"cards", cards}, {"code", 200}})));
    clock.advance(3s);
    // Reads the labels afresh on each call, so the second check sees the regrouped hand.
    const auto labels = [&] {
        QStringList shown;
        for (const GroupRow& row : table.hand()->groupLabels)
            shown += row.label;
        return shown;
    };
    // The 36 is the third group's 5 + 9 + 10 + 10 + 2, with king and queen counting ten each.
    EXPECT_THAT(labels(), ElementsAre("Pure Sequence (0)", "Invalid", "Invalid (36)", "Invalid", "Invalid"));
    QList<int> run;
    for (const HandCardRow& card : table.hand()->cards)
        if (card.code == "bp7" || card.code == "bp8" || card.code == "jkr1")
            run += card.cardId;
    // The ids are collected before the first tap, so the loop over the cards is finished when taps
    // may change them.
    for (const int id : run)
        table.hand()->tapCard(id);
    table.hand()->clickedgroupbutton();
    // The joker completes 7 and 8 of one suit, which makes the sequence impure.
    EXPECT_THAT(labels(), testing::Contains("Impure Sequence (0)"));
}

} // namespace
