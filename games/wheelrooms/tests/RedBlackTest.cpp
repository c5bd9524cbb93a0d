/*
 * Checks how RBManager maps result numbers to betting areas, and then plays whole red and black
 * rounds. A timer event and a snapshot of status "0" open a round; status "1" closes it with a
 * winning colour, a winning rule and six cards. The hands then turn, the matching areas blink, and
 * the table is cleared before the result is requested. Stakes are checked after the server's
 * replies, and later stages are reached by moving the clock by hand.
 */
#include "games/cardrooms/tests/RoomFixture.h"
#include "games/wheelrooms/redblack/RBManager.h"

namespace {

using testing::ElementsAre;

// `cards` is separated by spaces, as in "rp2 bl5". The colour and the bonus are two separate
// results, `winning` and `rule`, and the status comes last among the placeholders though it is
// passed second.
QString snapshot(const QString& id, const QString& status, const QString& winning = "",
                 const QString& rule = "", const QString& cards = "") {
    QStringList dealt;
    for (const QString& card : cards.split(' ', Qt::SkipEmptyParts))
        dealt += QString(R"({"card":"%1"})").arg(card);
    return QString(R"({"bot_user":[{"name":"Zoya","avatar":"a.png"}],)"
                   R"("game_data":[{"id":"%1","winning":"%2","winning_rule":"%3","status":"%4"}],)"
                   R"("game_cards":[%5],"last_winning":[{"winning":"2"},{"winning":"1"}]})")
        .arg(id, winning, rule, status, dealt.join(','));
}

TEST(RedBlackAreas, EachResultLightsTheAreaThatBearsItsName) {
    // The colours lie in rows 0 and 1, one below their number, while the bonus rules checked here
    // equal their row. -1 means that no area lights up.
    EXPECT_EQ(RBManager::colourArea("1"), 0);
    EXPECT_EQ(RBManager::colourArea("2"), 1);
    EXPECT_EQ(RBManager::colourArea("3"), -1);
    // Pair, colour, sequence, pure sequence and set, in the order of the table.
    EXPECT_EQ(RBManager::bonusArea("2"), 2);
    EXPECT_EQ(RBManager::bonusArea("4"), 4);
    EXPECT_EQ(RBManager::bonusArea("5"), 5);
    EXPECT_EQ(RBManager::bonusArea("6"), 6);
    EXPECT_EQ(RBManager::bonusArea("1"), -1);
    EXPECT_EQ(RBManager::bonusArea(""), -1);
}

struct RedBlack : RoomFixture<RBManager> {
    RedBlack() : RoomFixture("red_black") {}

    void open(const QString& id) {
        timer("15");
        status(snapshot(id, "0"));
    }
};

TEST_F(RedBlack, EachAcceptedBetCountsOnTheAreaOfItsName) {
    EXPECT_THAT(sockets.arguments("red_black_timer"), ElementsAre("\"red_black_timer\""));
    open("5");
    room.chips.choose(1);
    room.ClickedSeq();
    room.chips.choose(0);
    room.ClickedPureSeq();
    const auto bets = http.sent("RedBlack/place_bet");
    ASSERT_EQ(bets.size(), 2);
    EXPECT_TRUE(bets[0].url.contains(".test//api/RedBlack/place_bet"));
    // A bet's number is its row plus one, unlike a winning rule, which equals the row: the
    // sequence in row 4 is bet "5" but rule "4".
    EXPECT_EQ(bets[0].field("bet"), "5");
    EXPECT_EQ(bets[1].field("bet"), "6");
    http.reply("RedBlack/place_bet", R"({"code":200,"wallet":"950.00"})");
    http.reply("RedBlack/place_bet", R"({"code":200,"wallet":"940.00"})");
    EXPECT_EQ(room.areas.rows[4].own, 50);
    EXPECT_EQ(room.areas.rows[5].own, 10);
    EXPECT_EQ(room.player.wallet, "940.00");
}

TEST_F(RedBlack, TheWalletRulesOfTheTaps) {
    preferences.set("wallet", "100");
    open("5");
    room.chips.choose(2);
    // Colour wants more than the chip; the others leave the wallet to the server.
    room.Clickedcolor();
    // Red is posted with the very chip and wallet that Colour was just refused for, 100 against
    // 100.
    room.ClickedRed();
    preferences.set("wallet", "9.99");
    room.ClickedBlack();
    EXPECT_THAT(toasts, ElementsAre("Insufficient Balance", "Insufficient Balance"));
    // Black is refused at 9.99 before anything is posted, so Red's bet "1" is the only one sent.
    ASSERT_EQ(http.sent("place_bet").size(), 1);
    EXPECT_EQ(http.sent("place_bet")[0].field("bet"), "1");
}

TEST_F(RedBlack, TheHandsTurnAndTheColourAndBonusBlink) {
    open("5");
    room.chips.choose(0);
    room.ClickedPair();
    http.reply("RedBlack/place_bet", R"({"code":200,"wallet":"990.00"})");
    timer("1");
    status(snapshot("5", "1", "2", "2", "rp2 bl5 rs9 bp7 rs7 blk"));
    EXPECT_EQ(toasts.last(), "winning: 2 , Game Id: 5");
    EXPECT_FALSE(room.chips.anyLive());
    clock.advance(2s);
    EXPECT_TRUE(room.cardsUp);
    EXPECT_THAT(room.faces.value(), ElementsAre("rp2", "bl5", "rs9", "bp7", "rs7", "blk"));
    // The next round opens while the hands still show.
    open("6");
    clock.advance(2.5s);
    // Colour "2" lights row 1 and rule "2" lights row 2, the pair. This is 4.5 seconds after the
    // close.
    EXPECT_TRUE(room.areas.rows[1].lit && room.areas.rows[2].lit);
    EXPECT_FALSE(room.areas.rows[0].lit);
    EXPECT_EQ(http.sent("api/User/wallet").size(), 1);
    clock.advance(3.5s);
    EXPECT_FALSE(room.cardsUp);
    ASSERT_EQ(http.sent("RedBlack/get_result").size(), 1);
    // Round 6 opened six seconds ago, yet the request must name the round that was played.
    EXPECT_EQ(http.sent("RedBlack/get_result")[0].field("game_id"), "5");
    http.reply("RedBlack/get_result", R"({"code":102,"win_amount":20})");
    EXPECT_EQ(toasts.last(), "congratulation!! You Won 20");
}

TEST_F(RedBlack, TooFewCardsLieFaceDownAndTheRoundStillEnds) {
    open("5");
    timer("1");
    status(snapshot("5", "1", "1", "9", "rp2 zz9"));
    clock.advance(2s);
    // Always six faces: the unknown "zz9" and the four missing cards are empty strings, so the
    // hands keep their size.
    EXPECT_THAT(room.faces.value(), ElementsAre("rp2", "", "", "", "", ""));
    EXPECT_TRUE(log.has("Card not found: zz9"));
    // Eight seconds after the close, the same moment as with full hands. Rule "9", which is not
    // among the bonus numbers, does not hold the round up either.
    clock.advance(6s);
    EXPECT_EQ(http.sent("RedBlack/get_result").size(), 1);
}

TEST_F(RedBlack, SnapshotsWithoutARoundAreLoggedAndSkipped) {
    timer("15");
    room.chips.choose(0);
    status("not json");
    status(R"({"game_data":[],"bot_user":[{"name":"Zoya"}]})");
    room.ClickedRed();
    EXPECT_TRUE(http.sent("place_bet").isEmpty());
    EXPECT_TRUE(log.has("Skipped a snapshot without a round"));
    // The skipped snapshot names a player, so a filled seat would mean that part of it had been
    // used.
    EXPECT_EQ(room.seats.rows[0].name, "");
}

TEST_F(RedBlack, AResumeReplacesTheConnectionAndSkipsARoundEndForTwoSeconds) {
    open("5");
    room.RequestGameStateUpdate();
    EXPECT_THAT(sockets.openNames(), ElementsAre("/red_black"));
    sockets.connect();
    timer("1");
    status(snapshot("5", "1", "1", "2", "rp2 bl5 rs9 bp7 rs7 blk"));
    // A round that plays out asks for its result by 8 seconds, so 12 are enough to show that this
    // end was skipped.
    clock.advance(12s);
    EXPECT_TRUE(http.sent("get_result").isEmpty());
    EXPECT_FALSE(room.cardsUp);
}

} // namespace
