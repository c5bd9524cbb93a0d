/*
 * Feeds a watching table its socket events and a status reply, and checks that seats and turn bars
 * follow while the join stays the only event sent.
 */
#include "games/cardtables/teenpatti/TPSocketManager.h"

#include "uikit/tests/KitFixture.h"

namespace {

struct WatchedTable : KitFixture {
    WatchedTable() {
        logIn();
        watch.Start();
        sockets.connect();
    }

    TPSocketManager watch;
};

} // namespace

TEST_F(WatchedTable, SeatsThePlayersAndRunsTheBarsButSendsNoMove) {
    sockets.receive("get-table", R"({"code":200,"table_data":[{"table_id":"12"}]})");
    EXPECT_EQ(watch.tableID(), "12");
    sockets.receive("trigger", "44");
    EXPECT_EQ(http.sent("api/game/status").last().field("game_id"), "44");
    http.reply("api/game/status",
               R"({"game_status":1,"chaal":"8","table_users":[{"user_id":"7","name":"Asha"},)"
               R"({"user_id":"0"},{"user_id":"8","name":"Meera"}]})");
    // The entry with user_id "0" takes no seat, so three entries give two seats and Meera, whose
    // turn it is, lands at index 1.
    ASSERT_EQ(watch.seats.size(), 2);
    EXPECT_TRUE(watch.seats[1].turn);
    sockets.receive("timer", "15");
    EXPECT_EQ(watch.seats[1].value, 0.5);
    sockets.receive("get-table", R"({"code":406,"message":"Table full"})");
    EXPECT_EQ(toasts.last(), "Table full");
    // The full list of sent events is compared, so an answer to the trigger, timer or refusal
    // would fail the test.
    QStringList events;
    for (const auto& sent : sockets.sent)
        events += sent.event;
    EXPECT_EQ(events, QStringList{"get-table"});
}
