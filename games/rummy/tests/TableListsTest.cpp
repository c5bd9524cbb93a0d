/*
 * Checks the rummy table lists against the fixture's HTTP calls, clock, preferences and scene
 * history. Start() or a choice of seats sends a get_table_master request, the test answers it, and
 * the checks read what the list did with the reply. Code 200 fills the rows; code 205 reports a
 * held seat, so the list stores that table's values and opens its scene after a wait. Time moves
 * only when a test advances the clock. The last case needs no fixture and checks an invitation's
 * text.
 */
#include "games/rummy/lists/TableLists.h"

#include "uikit/tests/KitFixture.h"

namespace {

using testing::ElementsAre;

struct TableLists : KitFixture {
    TableLists() { logIn(); }

    // Answers a request and moves the clock on by 0.1 s, which has to be added to the advances a
    // test makes afterwards.
    void reply(const QString& path, const QString& body) {
        http.reply(path, body.toUtf8());
        clock.advance(0.1s);
    }
};

TEST_F(TableLists, ThePointListSkipsSwitchedOffTablesAndDropsALateReply) {
    PointRummyTableManager list;
    list.Start();
    list.ChooseSixPlayers();
    ASSERT_EQ(http.sent("get_table_master").size(), 2);
    EXPECT_EQ(http.sent("get_table_master").last().form,
              (Fields{{"user_id", "7"}, {"token", "secret-token"}, {"no_of_players", "6"}}));
    // The six-seat reply comes first; the two-seat one, asked for earlier, comes after it.
    const QString six = R"({"code":200,"message":"Success","table_data":[
        {"id":"1","point_value":"1","boot_value":"80.00","online_members":"4"},
        {"id":"2","point_value":"0","boot_value":"0.00"},
        {"id":"3","point_value":"0","boot_value":"0"}]})";
    const QString two = R"({"code":200,"message":"Success","table_data":[{"id":"5","boot_value":"8.00"}]})";
    // The calls are copied out before the fixture's list is cleared, so that they can be finished
    // by hand in the wrong order: calls[0] is Start()'s two-seat request, calls[1] the six-seat
    // one.
    auto calls = http.calls;
    http.calls.clear();
    calls[1].done({.status = 200, .body = six.toUtf8()});
    calls[0].done({.status = 200, .body = two.toUtf8()});
    clock.advance(0.1s);
    EXPECT_EQ(list.rows.size(), 2) << "a boot of 0.00 has no row; 0 has one";
    // The rows in the reply carry no seat count, so this one comes from the choice made.
    EXPECT_EQ(list.rows[0].no_of_players, "6");

    list.RummyScene(0);
    EXPECT_EQ(preferences.text("Getpointboot"), "80.00");
    EXPECT_EQ(preferences.text("Getpointplayer"), "6");
}

TEST_F(TableLists, AHeldSeatOpensItsTableAndARefusalIsShown) {
    PointRummyTableManager list;
    list.Start();
    reply("get_table_master",
          R"({"code":205,"message":"Seated","table_data":[{"no_of_players":"2","boot_value":"40.00"}]})");
    EXPECT_EQ(preferences.text("Getpointplayer"), "2");
    // With the 0.1 s from reply() this stands at 1.9 s and the next advance at 2.1 s; the scene
    // has to open between the two.
    clock.advance(1.8s);
    EXPECT_THAT(scenes.history, testing::IsEmpty());
    clock.advance(0.2s);
    EXPECT_THAT(scenes.history, ElementsAre("Rummy_13.trelo"));

    list.ChooseTwoPlayers();
    // Neither a 205 without a row nor a 406 may open a table, so the history still holds only the
    // first reply's scene after 3 s.
    reply("get_table_master", R"({"code":205,"message":"Seated","table_data":[]})");
    list.ChooseTwoPlayers();
    reply("get_table_master", R"({"code":406,"message":"Please add cash to play"})");
    EXPECT_THAT(toasts, ElementsAre("Please add cash to play"));
    clock.advance(3s);
    EXPECT_EQ(scenes.history.size(), 1);
    EXPECT_TRUE(log.has("a 205 reply without the table"));
}

TEST_F(TableLists, ThePoolListNamesItsPoolsAndReopensAHeldSeat) {
    RummyAPIManager list;
    list.Start();
    EXPECT_EQ(http.sent("RummyPool/get_table_master").last().form,
              (Fields{{"user_id", "7"}, {"no_of_players", "2"}, {"token", "secret-token"}}));
    reply(
        "get_table_master",
        R"({"code":200,"table_data":[{"id":"11","boot_value":"10.00","pool_point":"101","no_of_players":"2"}]})");
    ASSERT_EQ(list.rows.size(), 1);
    EXPECT_EQ(list.rows[0].name, "Pool-101");
    list.rummypoolscene(0);
    EXPECT_EQ(preferences.text("Getpooltableid"), "11");
    EXPECT_EQ(preferences.text("Getpoolboot"), "10.00");

    list.playerselectbutton("0");
    EXPECT_THAT(toasts, ElementsAre("Please Select Players"));
    list.playerselectbutton("6");
    // The pool reply gives the seat count beside table_data, while the point list's 205 reply has
    // it inside the row.
    reply("get_table_master",
          R"({"code":205,"no_of_players":"6","table_data":[{"id":"12","boot_value":"50.00"}]})");
    EXPECT_EQ(preferences.text("Getpoolplayer"), "6");
    EXPECT_EQ(preferences.text("Getpooltableid"), "12");
    clock.advance(0.5s);
    EXPECT_EQ(scenes.history.last(), "Pool_Rummy.trelo");
}

TEST_F(TableLists, APoolSeatHeldWithoutARowStillReopensTheTableAfterItsWait) {
    // These stand for an earlier choice. The reply below brings only a seat count, so the id and
    // the boot must stay as they are.
    preferences.set("Getpooltableid", "11");
    preferences.set("Getpoolboot", "10.00");
    RummyAPIManager list;
    list.Start();
    reply("get_table_master", R"({"code":205,"no_of_players":"6","table_data":[]})");
    EXPECT_EQ(preferences.text("Getpoolplayer"), "6");
    EXPECT_EQ(preferences.text("Getpooltableid"), "11");
    EXPECT_EQ(preferences.text("Getpoolboot"), "10.00");
    EXPECT_EQ(list.rows.size(), 0);
    clock.advance(0.2s);
    EXPECT_TRUE(scenes.history.isEmpty());
    clock.advance(0.2s);
    EXPECT_THAT(scenes.history, ElementsAre("Pool_Rummy.trelo"));
}

TEST_F(TableLists, TheDealListHandsOverTheOnlineMembersAsTheSeats) {
    DealRoundManager list;
    list.Start();
    reply("RummyDeal/get_table_master",
          R"({"code":205,"table_data":[{"id":"21","boot_value":"20.00","online_members":"2"}]})");
    EXPECT_EQ(preferences.text("Getdealid"), "21");
    EXPECT_EQ(preferences.text("Getdealplayer"), "2");
    clock.advance(0.4s);
    EXPECT_THAT(scenes.history, ElementsAre("DealRummy.trelo"));
}

TEST(InviteWithCode, TheCodeAndTheAddressFollowTheGreeting) {
    // The invite is made before the configuration is installed, so the address has to be looked up
    // when invitation() is called, not in the constructor.
    InviteWithCode invite;
    const auto installed = Configuration::install({.BaseUrl = "https://admin.test/"});
    EXPECT_EQ(invite.invitation(),
              "Check out this awesome app! /nPlease download the game Via: https://admin.test/");
    invite.rum.tableCode = "K7Q2";
    EXPECT_EQ(invite.invitation(),
              "Check out this awesome app! K7Q2/nPlease download the game Via: https://admin.test/");
}

} // namespace
