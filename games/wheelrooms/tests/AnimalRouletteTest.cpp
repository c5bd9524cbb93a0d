#include "games/cardrooms/tests/RoomFixture.h"
#include "games/wheelrooms/animalroulette/AnimalRoulletManager.h"

namespace {

using testing::ElementsAre;

QString snapshot(const QString& id, const QString& status, const QString& winning = "",
                 const QString& stop = "") {
    // Without a stop the card list is empty, as in a round that is still open.
    const QString cards = stop.isEmpty() ? QString() : QString(R"({"card":"%1"})").arg(stop);
    return QString(R"({"bot_user":[{"name":"Zoya","coin":"5200.00","avatar":"a.png","mobile":"9876543210"}],)"
                   R"("game_data":[{"id":"%1","winning":"%2","status":"%3"}],"game_cards":[%4],)"
                   R"("last_winning":[{"winning":"8"},{"winning":"0"},{"winning":"3"}]})")
        .arg(id, winning, status, cards);
}

struct AnimalRoulette : RoomFixture<AnimalRoulletManager> {
    AnimalRoulette() : RoomFixture("animal_roulette") {}

    // Opens a round for betting: a tick first and then a snapshot with status "0".
    void open(const QString& id) {
        timer("15");
        status(snapshot(id, "0"));
    }

    void betReply(const QString& wallet) {
        http.reply("AnimalRoulette/place_bet", QString(R"({"code":200,"wallet":"%1"})").arg(wallet).toUtf8());
    }
};

TEST_F(AnimalRoulette, AsksForItsEventsAndShowsTheSeatsCoinsAndHistory) {
    EXPECT_THAT(sockets.arguments("animal_roulette_timer"), ElementsAre("\"animal_roulette_timer\""));
    open("5");
    EXPECT_EQ(room.seats.rows[0].coin, "5200.00");
    EXPECT_TRUE(room.seats.rows[0].taken);
    // A code that names no animal leaves its slot empty, and the round after it keeps its place.
    ASSERT_EQ(room.history.rows.size(), 3);
    EXPECT_EQ(room.history.rows[0].picture, "AnimalRoulette/bead-8");
    EXPECT_EQ(room.history.rows[1].picture, "");
    EXPECT_EQ(room.history.rows[2].picture, "AnimalRoulette/bead-3");
    // The snapshot carries this number as the bot's mobile; it must not reach the log.
    EXPECT_FALSE(log.has("9876543210"));
}

TEST_F(AnimalRoulette, TapsAnswerByTheStateOfTheRound) {
    room.ClickedTiger();
    EXPECT_THAT(toasts, ElementsAre("Insufficient balance"));
    preferences.set("wallet", "1000.00");
    timer("15");
    room.chips.choose(0);
    // Chips open, but no snapshot has come: no round to bet on.
    room.ClickedTiger();
    // Neither an empty round list nor broken JSON gives the room a round, so the next tap is
    // answered like the one before.
    status(R"({"game_data":[]})");
    status("not json");
    room.ClickedTiger();
    EXPECT_THAT(toasts, ElementsAre("Insufficient balance", "Game is not active", "Game is not active"));
    EXPECT_TRUE(http.sent("place_bet").isEmpty());
    EXPECT_TRUE(log.has("Skipped a snapshot without a round"));
}

TEST_F(AnimalRoulette, AnAcceptedBetThrowsItsCoinAndCountsOnItsOwnArea) {
    open("5");
    room.chips.choose(2);
    room.ClickedLion();
    room.chips.choose(1);
    room.ClickedSnake();
    // No coin is thrown until the server has accepted the bet.
    EXPECT_TRUE(room.coins.live().isEmpty());
    const auto bets = http.sent("AnimalRoulette/place_bet");
    ASSERT_EQ(bets.size(), 2);
    // The double slash is intended: the address begins with one of its own.
    EXPECT_TRUE(bets[0].url.contains(".test//api/AnimalRoulette/place_bet"));
    EXPECT_EQ(bets[0].field("bet"), "8");
    EXPECT_EQ(bets[0].field("amount"), "100");
    EXPECT_EQ(bets[1].field("bet"), "2");
    // The replies answer the two requests in the order they were sent: Lion's 100 first, then
    // Snake's 50.
    betReply("900.00");
    betReply("850.00");
    EXPECT_EQ(room.areas.rows[7].own, 100);
    EXPECT_EQ(room.areas.rows[1].own, 50);
    // Only a lower bound, because the total need not be the player's stake alone.
    EXPECT_GE(room.areas.rows[7].total, 100);
    EXPECT_EQ(room.coins.live().size(), 2);
    EXPECT_EQ(room.player.wallet, "850.00");
}

TEST_F(AnimalRoulette, ARefusalShowsItsMessageAndNothingElse) {
    open("5");
    room.chips.choose(0);
    room.ClickedBear();
    http.reply("AnimalRoulette/place_bet", R"({"code":406,"message":"Insufficient Balance"})");
    EXPECT_THAT(toasts, ElementsAre("Insufficient Balance"));
    EXPECT_EQ(room.areas.rows[5].own, 0);
    EXPECT_TRUE(room.coins.live().isEmpty());
    // The refusal carries no wallet, so the old balance stays.
    EXPECT_EQ(room.player.wallet, "1000.00");
}

TEST_F(AnimalRoulette, TheLightRunsALapAndStopsOnTheServersStop) {
    open("5");
    // Animal "3" wins and the light stops at "11". The stop counts from 1, so the light must rest
    // on index 10.
    status(snapshot("5", "1", "3", "11"));
    EXPECT_EQ(toasts.last(), "winning: 3 , Game Id: 5");
    EXPECT_EQ(room.banner.text, "STOP BET");
    EXPECT_FALSE(room.chips.anyLive());
    // The next round opens while this one's end still plays; the end keeps its own snapshot.
    clock.advance(2s);
    open("6");
    clock.advance(1s);
    // The run starts 3 seconds after the closing snapshot. At 5.4 seconds it has made its lap and
    // is back on index 0, and by 6.4 it has gone the ten lights further.
    EXPECT_EQ(room.currentIndex, 0);
    clock.advance(2.4s);
    EXPECT_EQ(room.currentIndex, 0);
    clock.advance(1s);
    EXPECT_EQ(room.currentIndex, 10);
    clock.advance(0.6s);
    // The winning code also counts from 1: animal "3" is row 2.
    EXPECT_TRUE(room.areas.rows[2].lit);
    clock.advance(1.2s);
    const auto results = http.sent("AnimalRoulette/get_result");
    ASSERT_EQ(results.size(), 1);
    // Round 6 is already open, yet the result must be asked for round 5, whose ending this is.
    EXPECT_EQ(results[0].field("game_id"), "5");
    http.reply("AnimalRoulette/get_result", R"({"code":102,"win_amount":800})");
    EXPECT_EQ(toasts.last(), "congratulation!! You Won 800");
    clock.advance(2.5s);
    EXPECT_EQ(room.currentIndex, -1);
    EXPECT_EQ(http.sent("api/User/wallet").size(), 1);
    // One request came with the connection, and a second has followed by the end of the round.
    EXPECT_EQ(sockets.arguments("animal_roulette_timer").size(), 2);
}

TEST_F(AnimalRoulette, AStopOffTheRingEndsWithTheLapAndStillSettles) {
    open("5");
    // A stop of 99 lies beyond the ring, so after the 3 seconds of waiting only the 2.4 seconds of
    // the lap are played and no light stays lit.
    status(snapshot("5", "1", "4", "99"));
    clock.advance(3s + 2.4s);
    EXPECT_EQ(room.currentIndex, -1);
    EXPECT_TRUE(log.has("is not on the ring"));
    clock.advance(1.2s);
    // The result and the wallet are still asked for, since the bets must settle whatever the light
    // does.
    EXPECT_EQ(http.sent("AnimalRoulette/get_result").size(), 1);
    http.reply("AnimalRoulette/get_result", R"({"code":103,"diff_amount":50})");
    EXPECT_EQ(toasts.last(), "Better Luck Next Time, You Lost 50");
    clock.advance(3s);
    EXPECT_EQ(http.sent("api/User/wallet").size(), 1);
    // The next round opens as any other.
    open("6");
    EXPECT_TRUE(room.chips.anyLive());
}

TEST_F(AnimalRoulette, AResumeReplacesTheConnectionAndClearsTheTable) {
    open("5");
    room.chips.choose(0);
    room.ClickedTiger();
    betReply("990.00");
    room.RequestGameStateUpdate();
    // One name only: the resumed connection takes the place of the old one and does not join it.
    EXPECT_THAT(sockets.openNames(), ElementsAre("/animal_roulette"));
    sockets.connect();
    // The same round comes back after the resume, so the coins go but the player's stake of 10
    // stays on its area.
    status(snapshot("5", "0"));
    EXPECT_TRUE(room.coins.live().isEmpty());
    EXPECT_EQ(room.areas.rows[0].own, 10);
    EXPECT_EQ(preferences.text("Animalrouletteid"), "5");
}

TEST_F(AnimalRoulette, LeavingClosesTheConnectionAndGoesHome) {
    room.Disconnect();
    EXPECT_TRUE(sockets.openNames().isEmpty());
    EXPECT_THAT(scenes.history, ElementsAre("HomePage.trelo"));
}

} // namespace
