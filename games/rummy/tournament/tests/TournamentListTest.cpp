/*
 * Drives the tournament list screen through faked HTTP replies and a hand-moved clock, and checks
 * the rows, requests, toasts and scene changes that follow. A screen test starts the screen,
 * answers its list request and then taps a row by its index. The last two tests need no screen and
 * call static text helpers directly.
 */
#include "games/rummy/tournament/TRummy_connection.h"
#include "games/rummy/tournament/TournamnetHandler.h"
#include "uikit/tests/KitFixture.h"

namespace {

using testing::ElementsAre;

// The login happens in the constructor, before a test starts its screen, because the list request
// carries the user's id and token.
struct TournamentList : KitFixture {
    TournamentList() { logIn(); }

    // The clock moves on a little after the answer so that the waiting code can run. This tenth of
    // a second also counts towards a row's countdown.
    void reply(const QString& path, const QString& body) {
        http.reply(path, body.toUtf8());
        clock.advance(0.1s);
    }

    // Wraps comma-separated row objects in a successful list reply; fields left out of a row fall
    // back to their defaults.
    static QString list(const QString& rows) {
        return R"({"code":200,"message":"Success","tournaments":[)" + rows + "]}";
    }
};

// Sends one row per tournament state, with 3 and 9 as states that have no case of their own and so
// keep the template's "Join". Row 6 pairs state 1 with completion, and completion has to win.
TEST_F(TournamentList, EachStateGivesItsButton) {
    TournamnetHandler screen;
    screen.Start();
    EXPECT_EQ(http.sent("api/rummy-tournament").last().form,
              (Fields{{"user_id", "7"}, {"token", "secret-token"}}));
    reply("api/rummy-tournament", list(R"(
        {"id":1,"name":"Open","tournament_status":0,"registration_fee":10,"winning_amount":700,
         "total_participants":5,"max_player":12,"registration_start_time_format":"10:00",
         "registration_start_date_format":"29-12-2026","start_time_format":"11:00","start_date_format":"29-12-2026"},
        {"id":2,"tournament_status":1},
        {"id":3,"tournament_status":2},
        {"id":4,"tournament_status":4},
        {"id":5,"tournament_status":5},
        {"id":6,"tournament_status":3},
        {"id":7,"tournament_status":1,"is_completed":1},
        {"id":8,"tournament_status":9})"));
    ASSERT_EQ(screen.tournaments.size(), 8);
    const auto& open = screen.tournaments[0];
    EXPECT_EQ(open.name, "Open");
    EXPECT_EQ(open.fee, "₹ 10");
    EXPECT_EQ(open.prize, "₹ 700");
    EXPECT_EQ(open.players, "5 / 12");
    EXPECT_EQ(open.startTime, "11:00 29-12-2026");
    EXPECT_EQ(open.registration, "Registration Starts at <color=#ffffffff>10:00</color> 29-12-2026");
    // The row has no seconds to its start and no next round, so no countdown runs and the text is
    // cleared.
    EXPECT_EQ(open.timeText, "");

    struct Case {
        int row;
        QString text;
        bool enabled;
        QString picture, action;
    };
    // The action stays "join" for the joined and expired rows, since those states only disable the
    // button and never assign an action.
    for (const Case& c :
         {Case{0, "Join", true, "", "join"}, Case{1, "Joined", false, "", "join"},
          Case{2, "Take Seat", true, "green", "seat"}, Case{3, "Take Seat", true, "green", "seat"},
          Case{4, "<color=#504a49>Expired</color>", false, "blackwhite", "join"},
          Case{5, "Join", true, "", "join"}, Case{6, "Check Prize", true, "", "prize"},
          Case{7, "Join", true, "", "join"}}) {
        const auto& row = screen.tournaments[c.row];
        EXPECT_EQ(row.buttonText, c.text) << c.row;
        EXPECT_EQ(row.buttonEnabled, c.enabled) << c.row;
        EXPECT_EQ(row.picture, c.picture) << c.row;
        EXPECT_EQ(row.action, c.action) << c.row;
    }

    // The argument is an index into the rows, not a tournament id: row 3 holds the tournament with
    // id 4, and that id is what gets stored for the table to join by.
    screen.act(3);
    EXPECT_EQ(preferences.text("m_id"), "4");
    clock.advance(2s);
    EXPECT_THAT(scenes.history, testing::Contains("Tournament_Rummy.trelo"));
}

// The rows cover a start countdown close to its reload, one that is already at zero, one that
// competes with a next round, and seconds that cannot be parsed.
TEST_F(TournamentList, ARowRunsOneCountdownAndTheNextRoundsWins) {
    TournamnetHandler screen;
    screen.Start();
    reply("api/rummy-tournament", list(R"(
        {"id":1,"start_time_in_second":"302","registration_start_time_format":"9:00"},
        {"id":2,"start_time_in_second":"0"},
        {"id":3,"start_time_in_second":"20","upcoming_round":"2","upcoming_round_time":65},
        {"id":4,"start_time_in_second":"soon"})"));
    EXPECT_EQ(screen.tournaments[0].timeText, "Start In: 05:02");
    // "0" is not an empty text, so a countdown does start, but it ends at once without ticking or
    // reloading.
    EXPECT_EQ(screen.tournaments[1].timeText, "Start In: 00:00");
    // The row also has 20 seconds to its start; the 65 seconds to the next round are shown
    // instead, as 1 minute and 5 seconds.
    EXPECT_EQ(screen.tournaments[2].timeText, "Round 2 Start In : 01:05");
    EXPECT_EQ(screen.tournaments[2].registration, "") << "a running tournament keeps its registration line";
    EXPECT_EQ(screen.tournaments[3].timeText, "") << "seconds that are no number are logged and skipped";

    clock.advance(1s);
    EXPECT_EQ(screen.tournaments[0].timeText, "Start In: 05:01");
    EXPECT_EQ(screen.tournaments[2].timeText, "Round 2 Start In : 01:04") << "one second a second";
    EXPECT_EQ(http.sent("api/rummy-tournament").size(), 1);
    // Together with the time already passed this goes beyond two seconds, so the first row drops
    // from 302 to 300 and asks for the list.
    clock.advance(1.1s);
    EXPECT_EQ(http.sent("api/rummy-tournament").size(), 2) << "300 seconds before the start the list reloads";
}

// Joins twice on the same row: the refusal must leave the button usable for the second try.
TEST_F(TournamentList, JoiningReloadsOrShowsTheRefusal) {
    TournamnetHandler screen;
    screen.Start();
    reply("api/rummy-tournament", list(R"({"id":11,"tournament_status":0})"));
    screen.act(0);
    EXPECT_EQ(http.sent("participate").last().form,
              (Fields{{"user_id", "7"}, {"token", "secret-token"}, {"tournament_id", "11"}}));
    reply("participate", R"({"code":406,"message":"Insufficient Wallet Amount"})");
    EXPECT_THAT(toasts, ElementsAre("Insufficient Wallet Amount"));
    // Still only the request made by Start: a refused join does not load the list again.
    EXPECT_EQ(http.sent("api/rummy-tournament").size(), 1);

    screen.act(0);
    reply("participate", R"({"code":200,"message":"Joined"})");
    // The second list request has not been answered yet, so "Joined" comes from the successful
    // join itself and not from fresh list data.
    EXPECT_EQ(screen.tournaments[0].buttonText, "Joined");
    EXPECT_FALSE(screen.tournaments[0].buttonEnabled);
    EXPECT_EQ(http.sent("api/rummy-tournament").size(), 2);
}

// Opens the panel three times: with a full reply, with a refusal, and with a reply whose date
// cannot be read. The head's labels live on between openings, which is why the last part can
// compare with the first.
TEST_F(TournamentList, TheInfoPanelListsRoundsAndPrizesAndKeepsItsTextsOnABadReply) {
    TournamnetHandler screen;
    screen.Start();
    reply("api/rummy-tournament", list(R"({"id":11,"name":"Cup"})"));
    screen.OpenInfoButton(0);
    EXPECT_EQ(http.sent("info").last().form, (Fields{{"tournament_id", "11"}}));
    reply("info",
          R"({"code":200,"tournament":{"start_date":"2026-12-29","registration_fee":10,"winning_amount":700,
        "max_player":12,"rounds":[{"round":1,"start_time":"11:00"}],
        "prizes":[{"from_position":1,"to_position":1,"winning_price":"500","players":"1"},
                  {"from_position":2,"to_position":2,"winning_price":"200","players":"1"},
                  {"from_position":4,"to_position":10,"winning_price":"25","players":"7"}]}})");
    EXPECT_TRUE(screen.InfoPenal.value());
    TurnamateInfoReference& head = *screen.reference();
    EXPECT_EQ(head.StartDate.value(), "29-12-2026");
    EXPECT_EQ(head.RegistrationFee.value(), "₹ 10");
    EXPECT_EQ(head.WinAmout.value(), "₹ 700");
    EXPECT_EQ(head.MaximumPlayer.value(), "12");
    // The reply gives a start time only inside its round, and that one goes to the round's row,
    // not to the head.
    EXPECT_EQ(head.StartTime.value(), "");
    ASSERT_EQ(screen.roundRows.size(), 1);
    EXPECT_EQ(screen.roundRows[0].first, "1 Positions");
    EXPECT_EQ(screen.roundRows[0].second, "11:00");
    ASSERT_EQ(screen.prizeRows.size(), 3);
    EXPECT_EQ(screen.prizeRows[0].first, "1 Position");
    // Only the range 1 to 1 is shortened to a single position here; 2 to 2 keeps the form of a
    // range.
    EXPECT_EQ(screen.prizeRows[1].first, "2-2 Positions");
    EXPECT_EQ(screen.prizeRows[2].first, "4-10 Positions");
    // The model keeps the colour tags as plain text; turning them into styled text is left to
    // tagged().
    EXPECT_EQ(screen.prizeRows[2].second, "<color=#363332>₹ 25</color>");
    EXPECT_EQ(screen.prizeRows[2].third, "7");

    // Closed first, because the panel is still open from the first reply and the next check would
    // otherwise prove nothing.
    screen.closeInfo();
    screen.OpenInfoButton(0);
    reply("info", R"({"code":404,"message":"No such tournament"})");
    EXPECT_FALSE(screen.InfoPenal.value()) << "a refusal without its tournament opens nothing";
    screen.OpenInfoButton(0);
    reply("info", R"({"code":200,"tournament":{"start_date":"29/12/2026","registration_fee":20}})");
    EXPECT_EQ(head.StartDate.value(), "29-12-2026") << "a date that is no date keeps the one shown";
    // The fee from the same reply is taken although its date was rejected, so one unreadable field
    // does not discard the others.
    EXPECT_EQ(head.RegistrationFee.value(), "₹ 20");
}

// State 5 alone would give a disabled "Expired"; completion replaces it with a button that fetches
// the winners.
TEST_F(TournamentList, ACompletedTournamentShowsItsWinners) {
    TournamnetHandler screen;
    screen.Start();
    reply("api/rummy-tournament", list(R"({"id":9,"is_completed":1,"tournament_status":5})"));
    EXPECT_EQ(screen.tournaments[0].buttonText, "Check Prize");
    screen.act(0);
    ASSERT_EQ(http.sent("winners/9").size(), 1);
    // The tournament is named in the path, so this is a plain GET without headers of its own.
    EXPECT_EQ(http.sent("winners/9").first().kind, HttpRequest::Kind::Get);
    EXPECT_TRUE(http.sent("winners/9").first().headers.isEmpty());
    reply("winners/9", R"({"code":200,"winners":[{"user_name":"Kabir","position":1,"amount":500},
        {"user_name":"<b>Meera</b>","position":2,"amount":25.5}]})");
    EXPECT_TRUE(screen.prize.value());
    ASSERT_EQ(screen.winners.size(), 2);
    // The name is stored exactly as sent, with its markup characters untouched.
    EXPECT_EQ(screen.winners[1].name, "<b>Meera</b>");
    EXPECT_EQ(screen.winners[1].position, "2");
    EXPECT_EQ(screen.winners[1].amount, "25.5");
}

// Six-digit colours get an opaque "ff" in front, eight-digit ones pass unchanged. Other markup is
// escaped, so the b tag shows up as text.
TEST(TournamentTexts, ColourTagsBecomeColourAndTheRestStaysLiteral) {
    EXPECT_EQ(TournamnetHandler::tagged("<color=#504a49>Expired</color>"),
              R"(<font color="#ff504a49">Expired</font>)");
    EXPECT_EQ(TournamnetHandler::tagged("Registration Starts at <color=#ffffffff><b>10:00</color> 29-12"),
              R"(Registration Starts at <font color="#ffffffff">&lt;b&gt;10:00</font> 29-12)");
}

// Below 1000 the amount stays as it is. Above that it is given in thousands with one decimal, so
// 12345 becomes 12.3k, though 10000 loses its ".0" while 1000 keeps it. Text that is no number
// comes back unchanged.
TEST(TournamentTexts, TheTableShortensAmountsAndCountsDownTheRound) {
    for (const auto& [amount, shown] : std::vector<std::pair<QString, QString>>{{"999", "999"},
                                                                                {"1500", "1.5k"},
                                                                                {"1000", "1.0k"},
                                                                                {"10000", "10k"},
                                                                                {"12345", "12.3k"},
                                                                                {"abc", "abc"}}) {
        EXPECT_EQ(TRummy_connection::FormatNumber(amount), shown) << amount.toStdString();
    }
    EXPECT_EQ(TRummy_connection::roundStartText(59), "Round will start in 59 sec");
    // From 60 seconds on the minutes appear and the seconds stay even when they are 0; at 0
    // seconds there is no text at all.
    EXPECT_EQ(TRummy_connection::roundStartText(60), "Round will start in 1 min 0 sec");
    EXPECT_EQ(TRummy_connection::roundStartText(0), "");
    EXPECT_EQ(TurnamentList::FormatTime(6005), "100:05");
}

} // namespace
