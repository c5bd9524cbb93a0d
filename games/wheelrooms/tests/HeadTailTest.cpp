/*
 * Plays head or tail rounds against HTManager, where a tap raises the own stake at once and a
 * refused or failed post lowers it again. A timer event and a snapshot of status "0" open a round;
 * status "1" closes it, after which the coin is tossed, the winning side lights up and the result
 * is requested. The clock is moved by hand, and some tests open the next round while the last one
 * still plays, because the requests must keep the id of the round they belong to.
 */
#include "games/cardrooms/tests/RoomFixture.h"
#include "games/wheelrooms/headtail/HTManager.h"

namespace {

using testing::ElementsAre;

// The winning side fills %2 and the status %3, the reverse of the order in which they are passed.
QString snapshot(const QString& id, const QString& status, const QString& winning = "") {
    return QString(R"({"bot_user":[{"name":"Zoya","avatar":"a.png"}],)"
                   R"("game_data":[{"id":"%1","winning":"%2","status":"%3"}],)"
                   R"("last_winning":[{"winning":"1"},{"winning":"0"}]})")
        .arg(id, winning, status);
}

struct HeadTail : RoomFixture<HTManager> {
    HeadTail() : RoomFixture("head_tail") {}

    void open(const QString& id) {
        timer("15");
        status(snapshot(id, "0"));
    }
};

TEST_F(HeadTail, ATapCountsAtOnceAndTheServersWalletFollows) {
    EXPECT_THAT(sockets.arguments("head_tail_timer"), ElementsAre("\"head_tail_timer\""));
    open("5");
    room.chips.choose(2);
    // Other coins may be live once the round is open, so the tap's own coin is counted from here
    // and not from zero.
    const auto before = room.coins.live().size();
    room.ClickedHead();
    EXPECT_EQ(room.areas.rows[0].own, 100);
    EXPECT_EQ(room.coins.live().size(), before + 1);
    const auto bets = http.sent("HeadTail/place_bet");
    ASSERT_EQ(bets.size(), 1);
    EXPECT_TRUE(bets[0].url.contains(".test//api/HeadTail/place_bet"));
    EXPECT_EQ(bets[0].field("bet"), "0");
    http.reply("HeadTail/place_bet", R"({"code":200,"wallet":"900.00"})");
    // Still 100: the stake was counted at the tap, and the accepting reply must not count it
    // again.
    EXPECT_EQ(room.areas.rows[0].own, 100);
    EXPECT_EQ(room.player.wallet, "900.00");
}

TEST_F(HeadTail, ARefusedOrFailedBetIsTakenBackFromTheStake) {
    open("5");
    room.chips.choose(1);
    const auto before = room.coins.live().size();
    room.ClickedTail();
    room.ClickedTail();
    room.ClickedTail();
    // Three taps of 50 have staked 150 by now. The refusal and the lost connection each take back
    // 50 and a coin, so 50 and one coin more than before are left.
    http.reply("HeadTail/place_bet", R"({"code":406,"message":"Betting is closed"})");
    http.drop("HeadTail/place_bet");
    http.reply("HeadTail/place_bet", R"({"code":200,"wallet":"950.00"})");
    // Only the refusal speaks; the lost connection takes its bet back without a toast.
    EXPECT_THAT(toasts, ElementsAre("Betting is closed"));
    EXPECT_EQ(room.areas.rows[1].own, 50);
    EXPECT_EQ(room.coins.live().size(), before + 1);
    EXPECT_EQ(room.player.wallet, "950.00");
}

TEST_F(HeadTail, TapsWithoutARoundOrBalancePostNothing) {
    room.ClickedHead();
    EXPECT_THAT(toasts, ElementsAre("Insufficient balance"));
    timer("15");
    room.chips.choose(0);
    // With the timer running but no snapshot yet there is no round id, and the tap passes without
    // a post or a toast.
    room.ClickedHead();
    status(snapshot("5", "0"));
    room.chips.choose(1);
    preferences.set("wallet", "40");
    room.ClickedHead();
    // The two texts differ in one capital letter. The first answers the tap before any timer or
    // chip, the second a chip of 50 against a wallet of 40.
    EXPECT_THAT(toasts, ElementsAre("Insufficient balance", "Insufficient Balance"));
    EXPECT_EQ(room.areas.rows[0].own, 0);
    EXPECT_TRUE(http.sent("place_bet").isEmpty());
}

TEST_F(HeadTail, TheCoinLandsOnTheServersSideAndTheResultIsAskedTwice) {
    open("5");
    room.chips.choose(0);
    room.ClickedTail();
    http.reply("HeadTail/place_bet", R"({"code":200,"wallet":"990.00"})");
    status(snapshot("5", "1", "1"));
    EXPECT_EQ(room.banner.text, "STOP BET");
    EXPECT_FALSE(room.chips.anyLive());
    clock.advance(2.1s);
    EXPECT_EQ(toasts.last(), "winning: 1 , Game Id: 5");
    EXPECT_EQ(room.toss, 1);
    EXPECT_FALSE(room.headUp);
    // The next round opens while this one's end still plays.
    open("6");
    // The closing snapshot was 5.1 seconds ago: the coin has landed, the winning side is lit and
    // the result has been asked for once. The second request follows by 7.1 seconds.
    clock.advance(3s);
    EXPECT_EQ(room.toss, 2);
    EXPECT_TRUE(room.areas.rows[1].lit);
    ASSERT_EQ(http.sent("HeadTail/get_result").size(), 1);
    http.reply("HeadTail/get_result", R"({"code":102,"win_amount":20})");
    clock.advance(2s);
    const auto results = http.sent("HeadTail/get_result");
    ASSERT_EQ(results.size(), 2);
    // Round 6 has been open for five seconds, yet the second request still names round 5.
    EXPECT_EQ(results[1].field("game_id"), "5");
    http.reply("HeadTail/get_result", R"({"code":102,"win_amount":20})");
    EXPECT_EQ(toasts.last(), "congratulation!! You Won 20");
    // One wallet request in the whole test, although two results were answered.
    EXPECT_EQ(http.sent("api/User/wallet").size(), 1);
}

TEST_F(HeadTail, ASideThatIsNeitherLandsNothingAndStillAsksForTheResult) {
    open("5");
    status(snapshot("5", "1", "7"));
    clock.advance(5.1s);
    EXPECT_EQ(room.toss, 0);
    EXPECT_FALSE(room.areas.rows[0].lit || room.areas.rows[1].lit);
    clock.advance(2s);
    // By 7.1 seconds there is exactly one request here, where the test above, with a coin that
    // landed, had two.
    ASSERT_EQ(http.sent("HeadTail/get_result").size(), 1);
    http.reply("HeadTail/get_result", R"({"code":101})");
    EXPECT_EQ(http.sent("api/User/wallet").size(), 1);
}

TEST_F(HeadTail, SnapshotsWithoutARoundAreLoggedAndSkipped) {
    timer("15");
    room.chips.choose(0);
    status("not json");
    status(R"({"game_data":[],"bot_user":[{"name":"Zoya"}]})");
    room.ClickedHead();
    EXPECT_TRUE(http.sent("place_bet").isEmpty());
    EXPECT_TRUE(log.has("Skipped a snapshot without a round"));
    EXPECT_EQ(room.seats.rows[0].name, "");
}

TEST_F(HeadTail, AResumeReplacesTheConnectionAndClearsTheCoinsButKeepsTheStakes) {
    open("5");
    room.chips.choose(0);
    room.ClickedHead();
    http.reply("HeadTail/place_bet", R"({"code":200,"wallet":"990.00"})");
    room.RequestGameStateUpdate();
    // A single open name means that the old connection was closed and not left beside the new one.
    EXPECT_THAT(sockets.openNames(), ElementsAre("/head_tail"));
    sockets.connect();
    EXPECT_EQ(sockets.arguments("head_tail_timer").size(), 2);
    status(snapshot("5", "0"));
    // The same round id comes back after the resume, so the stake of 10 must outlive the new
    // connection.
    EXPECT_EQ(room.areas.rows[0].own, 10);
    EXPECT_EQ(preferences.text("htid"), "5");
    // Coins may be live again, but none of them may start from the player's own place.
    for (const int id : room.coins.live())
        EXPECT_NE(room.coins.rows[id].fromKind, Place::Own);
}

} // namespace
