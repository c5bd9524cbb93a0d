/*
 * Runs a Baccarat room on fed socket events, hand-written HTTP replies and a stepped clock. The
 * pure card-dealing rule is checked first, without a room. The room tests start from the fixture's
 * open round 4: one bets and answers the request by hand, the other closes the round and looks at
 * cards, lit areas and the result request.
 */
#include "games/cardrooms/baccarat/BaccaratManager.h"
#include "games/cardrooms/baccarat/BaccaratRules.h"
#include "games/cardrooms/tests/RoomFixture.h"

namespace {

using enum BaccaratRules::Hand;
using testing::ElementsAre;

TEST(BaccaratRules, AFifthCardIsThePlayersOnlyWhenThePlayerDraws) {
    EXPECT_THAT(BaccaratRules::hands({"bl2", "rs9", "bp3", "rpk"}),
                ElementsAre(Player, Banker, Player, Banker));
    // Player 5 draws; the banker's 9 is a natural, so nobody would draw at all.
    EXPECT_THAT(BaccaratRules::hands({"bl2", "rs4", "bp3", "rpk", "bl7"}),
                ElementsAre(Player, Banker, Player, Banker, Player));
    // Player 7 stands, so a fifth card is the banker's.
    EXPECT_THAT(BaccaratRules::hands({"bl2", "rs4", "bp5", "rpk", "bl7"}),
                ElementsAre(Player, Banker, Player, Banker, Banker));
    // Ace and 3 give the player 4, so the player draws the fifth card and the sixth is left to the
    // banker.
    EXPECT_THAT(BaccaratRules::hands({"bla", "rs4", "bp3", "rpk", "bl7", "rs2"}),
                ElementsAre(Player, Banker, Player, Banker, Player, Banker));
}

struct Baccarat : RoomFixture<BaccaratManager> {
    Baccarat() : RoomFixture("baccarat") {
        timer("10");
        status(R"({"game_data":[{"id":"4","status":"0"}]})");
    }

    /// The player's own coins on the table; the crowd throws its own.
    int ownCoins() {
        int count = 0;
        // Rows keep the slots of coins that are gone, so the count goes through the live ids.
        for (const int id : room.coins.live())
            count += room.coins.rows[id].fromKind == Place::Own;
        return count;
    }
};

TEST_F(Baccarat, ACoinIsThrownOnlyForABetThatTheServerTook) {
    room.chips.choose(2);
    room.ClickedTie();
    EXPECT_EQ(ownCoins(), 0);
    http.reply("api/Baccarat/place_bet", R"({"code":406,"message":"Insufficient Wallet Amount"})");
    EXPECT_EQ(ownCoins(), 0);
    EXPECT_EQ(room.areas.rows[2].own, 0);
    // Read just before the second click, with no clock step in between, so the rise is the bet's
    // 100 alone.
    const int total = room.areas.rows[2].total;
    room.ClickedTie();
    http.reply("api/Baccarat/place_bet", R"({"code":200,"wallet":"900.00"})");
    EXPECT_EQ(ownCoins(), 1);
    EXPECT_EQ(room.areas.rows[2].own, 100);
    EXPECT_EQ(room.areas.rows[2].total, total + 100);
}

TEST_F(Baccarat, BothPairsBlinkWithTheWinner) {
    timer("1");
    sockets.receive("baccarat_status",
                    R"({"game_data":[{"id":"4","status":"1","winning":"2","player_pair":"1",)"
                    R"("banker_pair":"1"}],"game_cards":[{"card":"bl2"},{"card":"rs2"}]})");
    clock.advance(4.6s);
    QStringList lit;
    for (const AreaRow& area : room.areas.rows) {
        if (area.lit)
            lit += area.code;
    }
    // The codes come out in the order of the area rows, not winner first. Code 2 is the winner; 3
    // and 4 are lit by the pair flags.
    EXPECT_THAT(lit, ElementsAre("3", "2", "4"));
    EXPECT_THAT(room.playerCards.value(), ElementsAre("bl2"));
    EXPECT_THAT(room.bankerCards.value(), ElementsAre("rs2"));
    EXPECT_EQ(http.sent("api/baccarat/get_result").size(), 1);
}

} // namespace
