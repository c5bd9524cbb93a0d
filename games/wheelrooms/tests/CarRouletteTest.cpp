/*
 * Plays car roulette rounds against CarRouletteManager and checks what it shows, posts and stores.
 * A round opens with a timer event followed by a snapshot of status "0"; a snapshot of status "1"
 * closes it and starts the light on its laps. The tests then move the clock by hand to each stage
 * and answer the posted bets and result requests themselves, so the state before a reply can be
 * told from the state after it.
 */
#include "games/cardrooms/tests/RoomFixture.h"
#include "games/wheelrooms/carroulette/CarRouletteManager.h"

namespace {

using testing::ElementsAre;

// The placeholders follow the JSON and not the parameters: the winning make is %2 and the status
// %3, though the status is passed first. Without a `stop`, game_cards is an empty array.
QString snapshot(const QString& id, const QString& status, const QString& winning = "",
                 const QString& stop = "") {
    const QString cards = stop.isEmpty() ? QString() : QString(R"({"card":"%1"})").arg(stop);
    return QString(R"({"bot_user":[{"name":"Zoya","coin":"5200.00","avatar":"a.png"}],)"
                   R"("game_data":[{"id":"%1","winning":"%2","status":"%3"}],"game_cards":[%4],)"
                   R"("last_winning":[{"winning":"2"}]})")
        .arg(id, winning, status, cards);
}

struct CarRoulette : RoomFixture<CarRouletteManager> {
    CarRoulette() : RoomFixture("car_roulette") {}

    void open(const QString& id) {
        timer("15");
        status(snapshot(id, "0"));
    }
};

TEST_F(CarRoulette, AnAcceptedBetThrowsItsCoinAndCountsOnlyAsTheOwnStake) {
    EXPECT_THAT(sockets.arguments("car_roulette_timer"), ElementsAre("\"car_roulette_timer\""));
    EXPECT_EQ(http.sent("api/User/wallet").size(), 1);
    open("5");
    // True only until the next timer event: the "14" below ends it.
    EXPECT_TRUE(room.PlacebetAni);
    timer("14");
    EXPECT_FALSE(room.PlacebetAni);
    room.chips.choose(2);
    room.ClickedFerrari();
    const auto bets = http.sent("CarRoulette/place_bet");
    ASSERT_EQ(bets.size(), 1);
    EXPECT_TRUE(bets[0].url.endsWith(".test/api/CarRoulette/place_bet"));
    // Bets count from 1 and the rows from 0, so bet "8" is row 7.
    EXPECT_EQ(bets[0].field("bet"), "8");
    // Read after the tap and before the reply, so the checks below show what the reply alone does:
    // it adds the chip of 100 to the own stake and leaves the total as it was.
    const int total = room.areas.rows[7].total;
    http.reply("CarRoulette/place_bet", R"({"code":200,"wallet":"900.00"})");
    EXPECT_EQ(room.areas.rows[7].own, 100);
    EXPECT_EQ(room.areas.rows[7].total, total);
    EXPECT_EQ(room.player.wallet, "900.00");
}

TEST_F(CarRoulette, TheLightRunsThreeLapsAndTheCarStopsAtTheWinningMake) {
    open("5");
    status(snapshot("5", "1", "3", "11"));
    EXPECT_TRUE(room.stopbetAni);
    EXPECT_FALSE(room.timerShown);
    EXPECT_EQ(toasts.last(), "winning: 3 , Game Id: 5");
    clock.advance(1s);
    EXPECT_TRUE(room.carShown);
    EXPECT_EQ(room.stopCar, 2);
    EXPECT_EQ(room.races, 1);
    // 3 laps of 16 and on to light 11: 58 steps of 0.05 seconds.
    clock.advance(2.88s);
    // At 2.88 seconds 57 steps are done, and 57 mod 16 is index 9. The 58th step falls at 2.90
    // seconds and gives index 10, which is light 11 counted from 0.
    EXPECT_EQ(room.currentIndex, 9);
    clock.advance(0.05s);
    EXPECT_EQ(room.currentIndex, 10);
    clock.advance(3.07s);
    EXPECT_TRUE(room.areas.rows[2].lit);
    EXPECT_EQ(room.currentIndex, 10);
    clock.advance(2s);
    ASSERT_EQ(http.sent("CarRoulette/get_result").size(), 1);
    http.reply("CarRoulette/get_result", R"({"code":103,"diff_amount":50,"wallet":"950.00"})");
    EXPECT_EQ(toasts.last(), "Better Luck Next Time, You Lost 50");
    EXPECT_EQ(room.player.wallet, "950.00");
    clock.advance(3.5s);
    EXPECT_FALSE(room.carShown);
    // One request for the timer came with the connection; the second follows the end of the round.
    EXPECT_EQ(sockets.arguments("car_roulette_timer").size(), 2);
}

TEST_F(CarRoulette, AResultWithoutAWalletKeepsTheBalance) {
    open("5");
    status(snapshot("5", "1", "1", "1"));
    clock.advance(7s);
    http.reply("CarRoulette/get_result", R"({"code":102,"win_amount":80})");
    EXPECT_EQ(toasts.last(), "congratulation!! You Won 80");
    // Both the shown and the stored balance must stay, since the reply names a win but no new
    // wallet.
    EXPECT_EQ(room.player.wallet, "1000.00");
    EXPECT_EQ(preferences.text("wallet"), "1000.00");
}

TEST_F(CarRoulette, AStopOffTheRingEndsWithTheLapsAndTheRoundStillSettles) {
    open("5");
    status(snapshot("5", "1", "2", "0"));
    // One second before the run, then 3 laps of 16 steps at 0.05 seconds, 2.4 seconds in all, with
    // time to spare. Index -1 means that no light stays on.
    clock.advance(1s + 3.65s);
    EXPECT_EQ(room.currentIndex, -1);
    EXPECT_TRUE(log.has("is not on the ring"));
    clock.advance(3s);
    EXPECT_EQ(http.sent("CarRoulette/get_result").size(), 1);
}

TEST_F(CarRoulette, TapsAnswerByTheStateOfTheRound) {
    preferences.set("wallet", "1000.00");
    room.chips.UpdateButtonInteractability(true);
    room.ClickedAudi();
    timer("15");
    room.ClickedAudi();
    status(snapshot("5", "0"));
    status(snapshot("5", "1", "2", "2"));
    room.chips.UpdateButtonInteractability(true);
    room.ClickedAudi();
    // Three taps and one toast of the round's end: a tap before the timer, one after the timer but
    // before a snapshot, and one after the round has closed.
    EXPECT_THAT(toasts, ElementsAre("Please wait for the round to start", "Game is not active",
                                    "winning: 2 , Game Id: 5", "Please wait for the round to start"));
    EXPECT_TRUE(http.sent("place_bet").isEmpty());
}

TEST_F(CarRoulette, SnapshotsWithoutARoundAreLoggedAndSkipped) {
    timer("15");
    room.chips.choose(0);
    status("not json");
    status(R"({"game_data":[],"bot_user":[{"name":"Zoya"}]})");
    room.ClickedToyota();
    EXPECT_TRUE(http.sent("place_bet").isEmpty());
    EXPECT_TRUE(log.has("Skipped a snapshot without a round"));
    // The second snapshot does name a player, so an empty seat shows that it was skipped as a
    // whole and not half applied.
    EXPECT_EQ(room.seats.rows[0].name, "");
}

} // namespace
