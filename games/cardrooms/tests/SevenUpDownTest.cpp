/*
 * Checks how a dice total maps to a band and a pair of faces, then plays Seven Up Down rounds
 * through fed snapshots. This room needs no timer event first: an open snapshot alone makes the
 * chips live. After a close the tests step the clock, answer both result requests by hand and
 * check the dice, the lit band, the toast and the wallet request.
 */
#include "games/cardrooms/sevenupdown/sevenupdownmanager.h"
#include "games/cardrooms/tests/RoomFixture.h"

namespace {

QString snapshot(const QString& id, const QString& status, const QString& winning = "",
                 const QString& total = "") {
    // Without a total the card list is empty, which is how a round without dice is sent.
    const QString cards = total.isEmpty() ? QString() : QString(R"({"card":"%1"})").arg(total);
    return QString(R"({"game_data":[{"id":"%1","winning":"%2","status":"%3"}],"game_cards":[%4]})")
        .arg(id, winning, status, cards);
}

struct SevenUpDown : RoomFixture<sevenupdownmanager> {
    SevenUpDown() : RoomFixture("seven_up_down") {}
};

TEST(SevenUpDownBands, EachTotalLightsTheBandThatItWins) {
    // The checks sit at the edges: 2 and 6 share a band, 7 has its own, and 12 is in the high one.
    // Totals 2 and 12 can each be split in only one way, so their faces can be compared exactly.
    EXPECT_EQ(sevenupdownmanager::bandOf(2), "0");
    EXPECT_EQ(sevenupdownmanager::bandOf(6), "0");
    EXPECT_EQ(sevenupdownmanager::bandOf(7), "2");
    EXPECT_EQ(sevenupdownmanager::bandOf(12), "1");
    EXPECT_EQ(sevenupdownmanager::facesOf(12), std::pair(6, 6));
    EXPECT_EQ(sevenupdownmanager::facesOf(2), std::pair(1, 1));
}

TEST_F(SevenUpDown, SendsNothingAndOpensOnTheFirstOpenSnapshot) {
    EXPECT_TRUE(sockets.sent.isEmpty());
    status(snapshot("9", "0"));
    EXPECT_TRUE(room.chips.anyLive());
    room.chips.choose(4);
    room.ClickedSevenUp();
    // There is no wallet check: the server refuses what the wallet does not cover.
    ASSERT_EQ(http.sent("api/SevenUp/place_bet").size(), 1);
    EXPECT_EQ(http.sent("api/SevenUp/place_bet")[0].field("bet"), "1");
}

TEST_F(SevenUpDown, TheWinningBandLightsAndTheResultAsksOnce) {
    status(snapshot("9", "0"));
    status(snapshot("9", "1", "1", "9"));
    clock.advance(4.85s);
    EXPECT_EQ(room.winner, 9);
    EXPECT_EQ(room.jar, 3);
    ASSERT_EQ(http.sent("get_result").size(), 1);
    clock.advance(0.15s);
    // The row index is not the winning code: code 1 lights row 2.
    EXPECT_TRUE(room.areas.rows[2].lit);
    EXPECT_EQ(http.sent("get_result").size(), 2);
    http.reply("get_result", R"({"code":103,"win_amount":0})");
    http.reply("get_result", R"({"code":103,"win_amount":10,"diff_amount":40})");
    // The second reply pays 10 but still reads as a loss, and the toast shows its diff_amount.
    EXPECT_EQ(toasts.last(), "Better Luck Next Time, You Lost 40");
}

TEST_F(SevenUpDown, ARoundWithoutDiceStillAsksForItsResultAndWallet) {
    status(snapshot("9", "0"));
    status(snapshot("9", "1", "2"));
    clock.advance(10s);
    EXPECT_EQ(room.winner, 0);
    EXPECT_EQ(http.sent("get_result").size(), 2);
    http.reply("get_result", R"({"code":101})");
    http.reply("get_result", R"({"code":101})");
    clock.advance(3s);
    // Two replies lead to a single wallet request.
    EXPECT_EQ(http.sent("api/User/wallet").size(), 1);
}

} // namespace
