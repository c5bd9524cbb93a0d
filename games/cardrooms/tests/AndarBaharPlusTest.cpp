/*
 * Feeds the room timer texts and snapshots, moves the clock by hand, and checks what the room
 * shows and posts. The snapshots share fixed winning codes and differ in round id, status and
 * cards. One test checks the codes of the areas without a room.
 */
#include "games/cardrooms/andarbaharplus/AndarBaharPlusManager.h"
#include "games/cardrooms/andarbaharplus/AndarBaharPlusRules.h"
#include "games/cardrooms/tests/RoomFixture.h"

namespace {

using testing::ElementsAre;

QString snapshot(const QString& id, const QString& status, const QString& main = "",
                 const QString& cards = "") {
    // `cards` is split at spaces: "rs2 bl5" becomes two game_cards entries, and "" gives an empty
    // array.
    QStringList dealt;
    for (const QString& card : cards.split(' ', Qt::SkipEmptyParts))
        dealt += QString(R"({"card":"%1"})").arg(card);
    return QString(
               R"({"game_data":[{"id":"%1","main_card":"%2","status":"%3","winning":"1",)"
               R"("winning_red_black":"16","winning_shape":"18","winning_ak":"5","winning_up_down":"21"}],)"
               R"("game_cards":[%4],"last_winning":[]})")
        .arg(id, main, status, dealt.join(','));
}

struct AndarBaharPlus : RoomFixture<AndarBaharPlusManager> {
    AndarBaharPlus() : RoomFixture("ander_bahar_plus") {}
};

TEST(AndarBaharPlusRules, AnAreasNameGivesItsCode) {
    EXPECT_EQ(AndarBaharPlusRules::GetCardValue("anadr-btn"), 0);
    EXPECT_EQ(AndarBaharPlusRules::GetCardValue("7"), 7);
    EXPECT_EQ(AndarBaharPlusRules::GetCardValue("a"), 14);
    EXPECT_EQ(AndarBaharPlusRules::GetCardValue("8tok"), 23);
    // An unknown name gives nullopt rather than 0, because 0 is the code of a real area.
    EXPECT_EQ(AndarBaharPlusRules::GetCardValue("11"), std::nullopt);
    EXPECT_EQ(AndarBaharPlusRules::GetCardValue("joker"), std::nullopt);
}

TEST_F(AndarBaharPlus, TheRingBlinksRedInTheLastFiveSecondsOnly) {
    TimerFillController& ring = room.timerFillController;
    ring.SetTimer(12);
    // A full ring stands for 15 seconds, so 12 gives 0.8, and the 40 further down is held at 1.
    EXPECT_DOUBLE_EQ(ring.fill, 12.0 / 15);
    EXPECT_FALSE(ring.red);
    ring.SetTimer(5);
    EXPECT_TRUE(ring.red);
    clock.advance(0.6s);
    EXPECT_FALSE(ring.red);
    ring.SetTimer(4);
    clock.advance(0.5s);
    // The ring is red again 1.1 seconds after it first turned red, so a new count within the last
    // five does not end the blinking.
    EXPECT_TRUE(ring.red);
    ring.SetTimer(15);
    EXPECT_FALSE(ring.red);
    EXPECT_DOUBLE_EQ(ring.fill, 1);
    ring.SetTimer(40);
    EXPECT_DOUBLE_EQ(ring.fill, 1);
}

TEST_F(AndarBaharPlus, AnOpenSnapshotOpensTheRoundBeforeAnyTimer) {
    status(snapshot("8", "0"));
    room.OnBetButtonClick("heart");
    const auto bets = http.sent("AnderBaharPlus/place_bet");
    ASSERT_EQ(bets.size(), 1);
    // The test chooses no chip, so 10 is the amount that the room starts with.
    EXPECT_EQ(bets[0].field("amount"), "10");
    EXPECT_EQ(bets[0].field("bet"), "17");
    EXPECT_TRUE(bets[0].url.contains(".test//api/AnderBaharPlus/place_bet"));
}

TEST_F(AndarBaharPlus, EachRoundEndsOnceAndItsWalletIsShownFromTheReply) {
    timer("3");
    status(snapshot("8", "0"));
    status(snapshot("8", "1", "bp5", "rs2 bl5"));
    // The same closing snapshot comes twice on purpose; the single get_result request below shows
    // that the second one started nothing.
    status(snapshot("8", "1", "bp5", "rs2 bl5"));
    EXPECT_TRUE(room.spinning);
    clock.advance(4.1s);
    EXPECT_EQ(room.andarCard, "rs2");
    EXPECT_EQ(room.baharCard, "bl5");
    QStringList lit;
    for (const AreaRow& area : room.areas.rows) {
        if (area.lit)
            lit += area.code;
    }
    // The codes are the snapshot's five winning members, in the order of the area rows and not of
    // the JSON.
    EXPECT_THAT(lit, ElementsAre("1", "5", "16", "18", "21"));
    clock.advance(5s);
    ASSERT_EQ(http.sent("get_result").size(), 1);
    http.reply("get_result", R"({"code":102,"win_amount":20})");
    EXPECT_EQ(room.UserWinAmount, "20");
    clock.advance(0.6s);
    // The win alone does not move the balance: the old one stays until the wallet reply comes.
    EXPECT_EQ(room.player.wallet, "1000.00");
    http.reply("api/User/wallet", R"({"code":200,"wallet":"1020.00"})");
    EXPECT_EQ(room.player.wallet, "1020.00");
}

TEST_F(AndarBaharPlus, TapsBetweenRoundsDoNothing) {
    room.OnBetButtonClick("anadr-btn");
    timer("3");
    status(snapshot("8", "1", "bp5", "rs2 bl5"));
    // The first tap came before any round and this one comes after a closing snapshot; neither may
    // post.
    room.OnBetButtonClick("anadr-btn");
    EXPECT_TRUE(http.sent("place_bet").isEmpty());
}

} // namespace
