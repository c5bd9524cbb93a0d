/*
 * Runs the screens that create, join or list card tables against recorded requests, canned
 * replies, stored preferences and a clock moved by hand. A test typically starts a screen, makes
 * it post, answers with http.reply and then checks what was stored, toasted or opened. The clock
 * must be advanced before a scene change can be seen. Gettpboot carries the boot of a Teen Patti
 * table and Getpointboot that of a rummy table, so the two games keep apart.
 */
#include "games/cardtables/lists/PrivateTables.h"

#include "games/cardtables/lists/TeenPattiGetTable.h"
#include "games/rummy/RummyRecords.h"
#include "uikit/tests/KitFixture.h"

namespace {

// The limits tested below rest on this wallet of 300.00: the slider's maximum of 300, and a custom
// boot refused at 301 but taken at 300.
struct PrivateTables : KitFixture {
    PrivateTables() { logIn("300.00"); }
};

} // namespace

TEST_F(PrivateTables, TheSliderRunsToTheWalletAndNamesTheLimits) {
    TeenPattiPrivateHandler screen;
    screen.Start();
    EXPECT_EQ(screen.maximum.value(), 300);
    EXPECT_EQ(screen.chipsText.value(), "You have 300.00 chips");
    // The fraction is cut, not rounded, before the limits are worked out: 250 x 32 = 8000 and 250
    // x 256 = 64000.
    screen.PrintSliderValue(250.7);
    EXPECT_EQ(screen.bootamounttext.value(), "Boot Amount: 250");
    EXPECT_EQ(screen.maxblindtext.value(), "Max Blind: 8000");
    EXPECT_EQ(screen.potlimittext.value(), "Pot Limit: 64000");
}

TEST_F(PrivateTables, ACreatedTableKeepsItsBootForTheTable) {
    TeenPattiPrivateHandler screen;
    screen.Start();
    screen.createtable("12.5");
    screen.createtable("ten");
    EXPECT_TRUE(http.sent("get_private_table").isEmpty()) << "a boot that is no whole number posts nothing";
    screen.createtable("40");
    ASSERT_EQ(http.sent("api/game/get_private_table").size(), 1);
    EXPECT_EQ(http.sent("get_private_table").last().field("boot_value"), "40");
    // On creation a 406 that brings a table_id still counts as a made table. On a join the same
    // code is a refusal, as the next test shows, so the two replies cannot share one check for
    // success.
    http.reply("get_private_table", R"({"code":406,"message":"Wait","table_id":88})");
    EXPECT_EQ(preferences.text("Gettpboot"), "40");
    EXPECT_EQ(preferences.text("table_id"), "88");
    EXPECT_EQ(preferences.text("create"), "create");
    clock.advance(3s);
    EXPECT_EQ(scenes.history.value(0), "TeenPatti_GamePlay.trelo");
}

TEST_F(PrivateTables, AJoinStoresTheCodeAndLeavesTheBootAsItIs) {
    // An old boot is planted so that the last check can tell a key left alone from one that was
    // rewritten.
    preferences.set("Gettpboot", "5");
    TeenPattiPrivateHandler screen;
    screen.Start();
    screen.JoinTPPrivate(" 17 ");
    http.reply("join_table", R"({"code":406,"message":"Invalid Table Code"})");
    EXPECT_EQ(toasts.last(), "Invalid Table Code");
    EXPECT_FALSE(preferences.has("table_id"));
    screen.JoinTPPrivate("17");
    EXPECT_EQ(http.sent("join_table").last().field("table_id"), "17");
    http.reply("join_table", R"({"code":200,"message":"Success"})");
    EXPECT_EQ(preferences.text("table_id"), "17");
    EXPECT_EQ(preferences.text("join"), "join");
    EXPECT_EQ(preferences.text("Gettpboot"), "5");
}

TEST_F(PrivateTables, ACustomBootMayNotPassTheWallet) {
    CustomTableTP screen;
    screen.Start();
    screen.createtable("301");
    EXPECT_EQ(toasts.last(), "You cannot enter an amount greater than your wallet");
    EXPECT_TRUE(http.sent("get_customise_table").isEmpty());
    screen.createtable("300");
    http.reply("get_customise_table", R"({"code":200,"message":"Success","table_id":3})");
    EXPECT_EQ(preferences.text("Gettpboot"), "300");
    clock.advance(3s);
    EXPECT_EQ(scenes.history.value(0), "TeenPatti_GamePlay.trelo");
}

TEST_F(PrivateTables, TheListOpensTheTableOrTheOneThePlayerSitsAt) {
    TeenPattiGetTable list;
    list.Start();
    EXPECT_EQ(http.sent("get_table_master").last().field("no_of_players"), "5");
    http.reply("get_table_master", R"({"code":200,"table_data":[{"boot_value":"50","min_amount":"500"}]})");
    ASSERT_EQ(list.rows.size(), 1);
    list.TeenPattiScene(0);
    EXPECT_EQ(preferences.text("Gettpboot"), "50");
    clock.advance(3s);
    EXPECT_EQ(scenes.history.value(0), "TeenPatti_GamePlay.trelo");
}

TEST_F(PrivateTables, EveryCodeButTheSeatedOneListsTheRowsItCarries) {
    for (const int code : {200, 406, 404, 500}) {
        SCOPED_TRACE(code);
        // A fresh list for each code means the two rows cannot be left over from the code before.
        TeenPattiGetTable list;
        list.Start();
        http.reply(
            "get_table_master",
            QString(
                R"({"code":%1,"message":"Low balance","table_data":[{"boot_value":"5"},{"boot_value":"50"}]})")
                .arg(code)
                .toUtf8());
        ASSERT_EQ(list.rows.size(), 2);
        EXPECT_EQ(list.rows[1].boot_value, "50");
        EXPECT_TRUE(toasts.isEmpty());
    }
}

TEST_F(PrivateTables, APlayerStillSeatedGoesBackToHisTable) {
    TeenPattiGetTable list;
    list.Start();
    // This reply has no rows to take a boot from, yet Gettpboot must still end up filled, here
    // with "10".
    http.reply("get_table_master", R"({"code":205,"message":"Already on a table"})");
    clock.advance(1.9s);
    EXPECT_TRUE(scenes.history.isEmpty());
    clock.advance(3s);
    EXPECT_EQ(preferences.text("Gettpboot"), "10");
    // Comparing the whole history also shows that the scene opened once only.
    EXPECT_EQ(scenes.history, QStringList{"TeenPatti_GamePlay.trelo"});
}

TEST_F(PrivateTables, APrivateRummyTableKeepsItsBootAndCode) {
    PrivateTableHandler screen;
    screen.Start();
    screen.createtable("80");
    http.reply(
        "rummy/get_private_table",
        R"({"code":200,"message":"Success","table_id":5,"table_data":[{"table_id":"5","no_of_players":"6"}]})");
    EXPECT_EQ(preferences.text("Getpointboot"), "80");
    EXPECT_EQ(RummyScriptable::shared().tableCode, "5");
    EXPECT_EQ(preferences.text("table_id"), "") << "the Teen Patti tables read that key";
    clock.advance(3s);
    EXPECT_EQ(scenes.history.value(0), "Rummy_13_Private.trelo");

    // The same screen goes on from creating to joining, so the boot moving from 80 to 40 shows
    // that the join's reply replaced it.
    screen.JoinRummyPrivate("9");
    http.reply("rummy/join_table", R"({"code":200,"message":"Success","table_data":[{"boot_value":"40"}]})");
    EXPECT_EQ(preferences.text("Getpointboot"), "40");
    EXPECT_EQ(RummyScriptable::shared().boot_value, "40");
    screen.JoinRummyPrivate("9");
    http.reply("rummy/join_table", R"({"code":200,"message":"Success","table_data":[]})");
    EXPECT_EQ(preferences.text("Getpointboot"), "40") << "a join that returns no boot keeps the key";
    screen.JoinRummyPrivate("9");
    http.reply("rummy/join_table", R"({"code":404,"message":"No such table"})");
    EXPECT_EQ(toasts.last(), "No such table");
}
