/*
 * Checks first the plain rule that gives each die a symbol and a place, and then whole rounds of
 * JhandiMundaManager. A timer event and a snapshot of status "0" open a round; status "1" with a
 * list of dice closes it, and the dice roll, land and light their symbols before the result is
 * requested. A stake counts only once the server has accepted the bet. The clock is moved by hand,
 * so each check belongs to a known moment after the close.
 */
#include "games/cardrooms/tests/RoomFixture.h"
#include "games/wheelrooms/jhandimunda/JhandiMundaManager.h"
#include "games/wheelrooms/jhandimunda/JhandiMundaRules.h"

namespace {

using testing::ElementsAre;
using Landing = JhandiMundaRules::Landing;

// `cards` is a comma-separated list: "1,4" becomes {"card":"1"},{"card":"4"}, and an empty string
// an empty array. The winning field is "1" in every snapshot, so what the tests see land and light
// up follows the dice. The "x" in the past winners stands for a result that names no symbol.
QString snapshot(const QString& id, const QString& status, const QString& cards = "") {
    QStringList dice;
    for (const QString& card : cards.split(',', Qt::SkipEmptyParts))
        dice += QString(R"({"card":"%1"})").arg(card);
    return QString(R"({"bot_user":[{"name":"Zoya","avatar":"a.png"}],)"
                   R"("game_data":[{"id":"%1","winning":"1","status":"%2"}],"game_cards":[%3],)"
                   R"("last_winning":[{"winning":"6"},{"winning":"x"}]})")
        .arg(id, status, dice.join(','));
}

TEST(JhandiMundaRules, EachDieTakesTheNextPlaceOfItsSymbol) {
    // A Landing is a symbol and a place counted from 0. The three dice of symbol 1 take places 0,
    // 1 and 2, whatever falls between them, and the list keeps the order of the dice.
    EXPECT_THAT(JhandiMundaRules::land({"1", "3", "1", "6", "1", "2"}),
                ElementsAre(Landing{1, 0}, Landing{3, 0}, Landing{1, 1}, Landing{6, 0}, Landing{1, 2},
                            Landing{2, 0}));
    // No symbol, no die; and never more dice than the table has.
    EXPECT_THAT(JhandiMundaRules::land({"0", "7", "", "5"}), ElementsAre(Landing{5, 0}));
    EXPECT_EQ(JhandiMundaRules::land({"1", "1", "1", "1", "1", "1", "1", "1"}).size(), 6);
}

struct JhandiMunda : RoomFixture<JhandiMundaManager> {
    JhandiMunda() : RoomFixture("jhandi_munda") {}

    void open(const QString& id) {
        timer("15");
        status(snapshot(id, "0"));
    }

    void close(const QString& id, const QString& cards) {
        timer("1");
        status(snapshot(id, "1", cards));
    }
};

TEST_F(JhandiMunda, ABetCountsOnItsOwnSymbolOnceTheServerTakesIt) {
    EXPECT_THAT(sockets.arguments("jhandi_munda_timer"), ElementsAre("\"jhandi_munda_timer\""));
    // The wallet keeps the chips live before any round, but a tap then bets nothing.
    EXPECT_TRUE(room.chips.anyLive());
    EXPECT_FALSE(room.betting);
    room.chips.choose(1);
    room.ClickedHeart();
    EXPECT_TRUE(http.sent("place_bet").isEmpty());
    open("5");
    EXPECT_TRUE(room.betting);
    room.chips.choose(2);
    room.ClickedDiamond();
    room.chips.choose(1);
    room.ClickedFlag();
    const auto bets = http.sent("JhandiMunda/place_bet");
    ASSERT_EQ(bets.size(), 2);
    EXPECT_TRUE(bets[0].url.contains(".test//api/JhandiMunda/place_bet"));
    EXPECT_EQ(bets[0].field("bet"), "3");
    EXPECT_EQ(bets[1].field("bet"), "6");
    // The replies go to the bets in the order of posting: Diamond is accepted with 100, Flag is
    // refused and stays at 0.
    http.reply("JhandiMunda/place_bet", R"({"code":200,"wallet":"900.00"})");
    http.reply("JhandiMunda/place_bet", R"({"code":406,"message":"Betting is closed"})");
    EXPECT_EQ(room.areas.rows[2].own, 100);
    EXPECT_EQ(room.areas.rows[5].own, 0);
    EXPECT_THAT(toasts, ElementsAre("Betting is closed"));
    EXPECT_EQ(room.player.wallet, "900.00");
    ASSERT_EQ(room.history.rows.size(), 2);
    EXPECT_EQ(room.history.rows[0].picture, "JhandiMunda/bead-6");
    // A past result without a symbol keeps its row and has an empty kind, so the history does not
    // shift.
    EXPECT_EQ(room.history.rows[1].kind, "");
}

TEST_F(JhandiMunda, AChipOfTheWholeWalletIsRefusedEverywhere) {
    preferences.set("wallet", "100");
    open("5");
    room.chips.choose(2);
    room.ClickedHeart();
    room.ClickedClub();
    // The chip of 100 equals the wallet of 100 and is refused, so the wallet has to be larger than
    // the chip.
    EXPECT_THAT(toasts, ElementsAre("Insufficient Balance", "Insufficient Balance"));
    EXPECT_TRUE(http.sent("place_bet").isEmpty());
}

TEST_F(JhandiMunda, TheDiceLandOnTheirSymbolsAndEverySymbolThatCameUpBlinks) {
    open("5");
    close("5", "1,4,1,2,5,4");
    EXPECT_EQ(room.banner.text, "STOP BET");
    EXPECT_FALSE(room.chips.anyLive());
    clock.advance(2s);
    EXPECT_TRUE(room.rolling);
    // The next round opens while this one's dice still show.
    open("6");
    clock.advance(1s);
    EXPECT_FALSE(room.rolling);
    // The third die is the second with symbol 1, so it lies in area 0 (symbol 1 counted from 0) at
    // place 1.
    EXPECT_EQ(room.dice[2].area, 0);
    EXPECT_EQ(room.dice[2].place, 1);
    EXPECT_EQ(room.dice[5].symbol, 4);
    clock.advance(2s);
    EXPECT_TRUE(room.areas.rows[0].lit && room.areas.rows[3].lit && room.areas.rows[4].lit);
    // Symbol 3 is the row to look at, because no die of "1,4,1,2,5,4" shows it.
    EXPECT_FALSE(room.areas.rows[2].lit);
    EXPECT_EQ(http.sent("api/User/wallet").size(), 1);
    // This brings the clock to 8.5 seconds after the close: 3 until the dice lie, 5 until the
    // blinking was checked, and the rest until the result is asked for.
    clock.advance(3.5s);
    const auto results = http.sent("JhandiMunda/get_result");
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].field("game_id"), "5");
    http.reply("JhandiMunda/get_result", R"({"code":103,"win_amount":30,"diff_amount":10})");
    // The reply has code 103 and both amounts, and the toast names the amount won. It is the
    // win_amount that decides here, not the difference of 10.
    EXPECT_EQ(toasts.last(), "congratulation!! You Won 30");
    // Area -1 means that the die has been taken off the table.
    EXPECT_EQ(room.dice[2].area, -1);
}

TEST_F(JhandiMunda, MissingOrStrangeDiceStillEndTheRoundAndAskForTheResult) {
    open("5");
    close("5", "9");
    clock.advance(4s);
    // "9" is no symbol, so one card was sent and no die landed. The round's end must not depend on
    // having dice.
    EXPECT_TRUE(log.has("Rolled 0 dice of 1 result cards"));
    for (const DieRow& die : room.dice)
        EXPECT_FALSE(die.shown);
    clock.advance(4.5s);
    EXPECT_EQ(http.sent("JhandiMunda/get_result").size(), 1);
}

TEST_F(JhandiMunda, AResumeSkipsARoundEndForTwoSeconds) {
    open("5");
    room.RequestGameStateUpdate();
    EXPECT_THAT(sockets.openNames(), ElementsAre("/jhandi_munda"));
    close("5", "1,1,1,1,1,1");
    // A round that plays out asks for its result within 8.5 seconds, so ten seconds without a
    // request show that the end was skipped and not merely late.
    clock.advance(10s);
    EXPECT_TRUE(http.sent("get_result").isEmpty());
}

TEST_F(JhandiMunda, SnapshotsWithoutARoundAreLoggedAndSkipped) {
    timer("15");
    room.chips.choose(0);
    status("not json");
    status(R"({"game_data":[],"bot_user":[{"name":"Zoya"}]})");
    room.ClickedHeart();
    EXPECT_TRUE(http.sent("place_bet").isEmpty());
    EXPECT_TRUE(log.has("Skipped a snapshot without a round"));
    // The skipped snapshot does name a player; an empty seat shows that nothing of it was used.
    EXPECT_EQ(room.seats.rows[0].name, "");
}

} // namespace
