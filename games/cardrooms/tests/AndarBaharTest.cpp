/*
 * Plays rounds of the Andar Bahar room with hand-fed events, replies and clock steps, and checks
 * the requests, stakes, toasts and cards that follow. Most tests begin with open and then bet or
 * close the round. A round's end plays only if the timer has reached "1" before the closing
 * snapshot, so the tests that expect a deal send that first.
 */
#include "games/cardrooms/andarbahar/AndarBaharManager.h"
#include "games/cardrooms/tests/RoomFixture.h"

namespace {

using testing::ElementsAre;

/// A snapshot of round `id`: open, or finished with the winning side and the cards.
QString snapshot(const QString& id, const QString& status, const QString& winning = "",
                 const QString& cards = "") {
    QStringList dealt;
    for (const QString& card : cards.split(' ', Qt::SkipEmptyParts))
        dealt += QString(R"({"card":"%1"})").arg(card);
    // The player carries a mobile number so that a later test can check that the log does not show
    // it.
    return QString(R"({"bot_user":[{"name":"Zoya","avatar":"a.png","mobile":"9876543210"}],)"
                   R"("game_data":[{"id":"%1","main_card":"RP7","winning":"%2","status":"%3"}],)"
                   R"("game_cards":[%4],"last_winning":[{"winning":"1"},{"winning":"0"}]})")
        .arg(id, winning, status, dealt.join(','));
}

struct AndarBahar : RoomFixture<AndarBaharManager> {
    AndarBahar() : RoomFixture("ander_bahar") {}

    // Sends the timer before the open status, so that a test starts with fifteen seconds left and
    // betting open.
    void open(const QString& id) {
        timer("15");
        status(snapshot(id, "0"));
    }

    void betReply(const QString& wallet) {
        http.reply("api/AnderBahar/place_bet", QString(R"({"code":200,"wallet":"%1"})").arg(wallet).toUtf8());
    }
};

TEST_F(AndarBahar, AsksForItsEventsOnConnecting) {
    // The event's name is also its own argument, sent as a JSON string, hence the inner quotes.
    EXPECT_THAT(sockets.arguments("ander_bahar_timer"), ElementsAre("\"ander_bahar_timer\""));
    EXPECT_THAT(sockets.openNames(), ElementsAre("/ander_bahar"));
}

TEST_F(AndarBahar, NothingIsPostedWithoutARound) {
    timer("15");
    room.chips.choose(0);
    room.ClickedAndar();
    // This is valid JSON without a round and the next text is no JSON at all, so both reasons to
    // skip a snapshot are covered.
    status(R"({"game_data":[]})");
    status("not json");
    room.ClickedBahar();
    EXPECT_TRUE(http.sent("place_bet").isEmpty());
    EXPECT_TRUE(room.coins.live().isEmpty());
    EXPECT_TRUE(log.has("Skipped a snapshot without a round"));
}

TEST_F(AndarBahar, EachReplyIsCreditedToTheAreaOfItsOwnTap) {
    open("5");
    room.chips.choose(2);
    room.ClickedAndar();
    // Another chip is chosen before the first reply has come, so the stakes must come from the
    // taps: 100 on the first area and 50 on the second.
    room.chips.choose(1);
    room.ClickedBahar();
    const auto bets = http.sent("api/AnderBahar/place_bet");
    ASSERT_EQ(bets.size(), 2);
    EXPECT_EQ(bets[0].field("bet"), "0");
    EXPECT_EQ(bets[0].field("amount"), "100");
    EXPECT_EQ(bets[0].field("game_id"), "5");
    EXPECT_EQ(bets[1].field("bet"), "1");
    betReply("900.00");
    // The replies are given in the order of the taps, and the plate ends on the last one: 1000 -
    // 100 - 50 = 850.
    betReply("850.00");
    EXPECT_EQ(room.areas.rows[0].own, 100);
    EXPECT_EQ(room.areas.rows[1].own, 50);
    EXPECT_EQ(room.player.wallet, "850.00");
}

TEST_F(AndarBahar, ARefusedBetShowsItsMessageAndAddsNoStake) {
    open("5");
    room.chips.choose(0);
    room.ClickedAndar();
    http.reply("api/AnderBahar/place_bet", R"({"code":406,"message":"Betting is closed"})");
    EXPECT_THAT(toasts, ElementsAre("Betting is closed"));
    // A stake is added only by an accepted bet, so there is nothing to take back after a refusal.
    EXPECT_EQ(room.areas.rows[0].own, 0);
    EXPECT_EQ(room.player.wallet, "1000.00");
}

TEST_F(AndarBahar, AChipOfTheWholeWalletGoesOnAndarButNotOnBahar) {
    preferences.set("wallet", "100");
    open("5");
    // Chip 2 is worth 100, exactly the stored wallet, which is the border at which the two sides
    // differ.
    room.chips.choose(2);
    room.ClickedBahar();
    EXPECT_THAT(toasts, ElementsAre("Insufficient Balance"));
    room.ClickedAndar();
    EXPECT_EQ(http.sent("place_bet").size(), 1);
}

TEST_F(AndarBahar, TheRoundEndUsesTheClosingSnapshotWhileTheNextRoundOpens) {
    open("5");
    timer("1");
    status(snapshot("5", "1", "1", "bl2 rs9 bp7"));
    EXPECT_EQ(room.banner.text, "STOP BET");
    EXPECT_FALSE(room.chips.anyLive());
    // The next round opens while the end of this one still plays.
    clock.advance(1s);
    // Round 6 replaces the stored snapshot one second into the end of round 5, so the cards and
    // ids checked below must come from the copy of round 5.
    open("6");
    clock.advance(1.7s);
    EXPECT_EQ(room.dealt.size(), 3);
    EXPECT_EQ(room.dealt[2].code, "bp7");
    EXPECT_EQ(room.dealt[2].side, 0);
    EXPECT_EQ(room.blinking, 1);
    const auto results = http.sent("AnderBahar/get_result");
    // The room asks for the result twice per round, and both requests must name round 5 although
    // round 6 is already open.
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results[0].field("game_id"), "5");
    EXPECT_EQ(results[1].field("game_id"), "5");
    EXPECT_TRUE(results[0].url.contains(".test//api/AnderBahar/get_result"));
    EXPECT_EQ(http.sent("api/User/wallet").size(), 1);
}

TEST_F(AndarBahar, AResultShowsTheWinOrTheLoss) {
    open("5");
    timer("1");
    status(snapshot("5", "1", "0", "bl2"));
    clock.advance(2.3s);
    http.reply("AnderBahar/get_result", R"({"code":102,"win_amount":40})");
    // Both result requests get an answer, yet only one win toast may appear.
    http.reply("AnderBahar/get_result", R"({"code":102,"win_amount":40})");
    http.reply("api/User/wallet", R"({"code":200,"wallet":"1040.00"})");
    EXPECT_THAT(toasts, ElementsAre("winning: 0 , Game Id: 5", "congratulation!! You Won 40"));
    EXPECT_EQ(room.player.wallet, "1040.00");
}

TEST_F(AndarBahar, ARoundThatClosesWithoutTheLastSecondPassesWithoutADeal) {
    open("5");
    // The count stops at 2, so the closing snapshot finds no last second and the five seconds that
    // follow bring neither cards nor a result request.
    timer("2");
    status(snapshot("5", "1", "0", "bl2"));
    clock.advance(5s);
    EXPECT_EQ(room.dealt.size(), 0);
    EXPECT_TRUE(http.sent("get_result").isEmpty());
}

TEST_F(AndarBahar, AResumeReplacesTheConnectionAndSkipsARoundEndForTwoSeconds) {
    open("5");
    room.RequestGameStateUpdate();
    // A single name shows that the old link was closed when the new one opened.
    EXPECT_THAT(sockets.openNames(), ElementsAre("/ander_bahar"));
    sockets.connect();
    timer("1");
    status(snapshot("5", "1", "0", "bl2"));
    // The round closed right after the resume, within the two seconds, and even a wait long enough
    // for a deal brings no card.
    clock.advance(5s);
    EXPECT_EQ(room.dealt.size(), 0);
}

TEST_F(AndarBahar, SnapshotsAreLoggedWithoutThePlayersNumbers) {
    open("5");
    // Makes sure that the snapshot was logged at all; otherwise the next check would pass on an
    // empty log.
    EXPECT_TRUE(log.has("RES_VALUE Status Game Json :"));
    EXPECT_FALSE(log.has("9876543210"));
}

TEST_F(AndarBahar, TheSameRoundKeepsTheStakesAndANewOneClearsThem) {
    open("5");
    room.chips.choose(0);
    room.ClickedAndar();
    betReply("990.00");
    // A repeated open snapshot of round 5 must leave the stake of 10 alone; only the change of id
    // to 6 clears it and moves the stored id.
    status(snapshot("5", "0"));
    EXPECT_EQ(room.areas.rows[0].own, 10);
    status(snapshot("6", "0"));
    EXPECT_EQ(room.areas.rows[0].own, 0);
    EXPECT_EQ(preferences.text("abid"), "6");
}

TEST_F(AndarBahar, LeavingClosesTheConnectionAndGoesHome) {
    room.Disconnect();
    EXPECT_TRUE(sockets.openNames().isEmpty());
    EXPECT_THAT(scenes.history, ElementsAre("HomePage.trelo"));
}

} // namespace
