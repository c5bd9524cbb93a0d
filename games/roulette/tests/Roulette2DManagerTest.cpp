/*
 * Runs the 2D table's manager through rounds with fake sockets, HTTP and clock. A countdown and a
 * status of "0" open round 9; taps then send bets, and a coin appears once the server answers 200.
 * A status of "1" closes the round and starts a chain that the clock drives: the wheel, the
 * blinking areas, the result request and at last an empty table. The times in the tests add up
 * from the close, so changing one step of the chain moves the later ones.
 */
#include "games/roulette/Roulette2DManager.h"

#include "engine/Numbers.h"
#include "games/roulette/BetSpaces.h"
#include "uikit/tests/KitFixture.h"

namespace {

using testing::ElementsAre;

constexpr auto placeBet = "//api/Roulette/place_bet";
constexpr auto getResult = "//api/roulette/get_result";

QString snapshot(const QString& round, const QString& status, const QString& winning = "") {
    return QString(
               R"({"game_data":[{"id":"%1","status":"%2","winning":"%3"}],"last_winning":[{"winning":"-1"},{"winning":"5"}]})")
        .arg(round, status, winning);
}

/// The 2D table's manager on a fake live table and a fake administration server.
struct Roulette2D : KitFixture {
    Roulette2D() {
        // Stored before Start, because the 12.3k expected below is made from it as the table
        // opens.
        logIn("12345");
        manager.Start();
        sockets.connect();
    }

    void open() {
        sockets.receive("roulette_timer", "20");
        // Gives the round id that the bets and the result request send as game_id.
        sockets.receive("roulette_status", snapshot("9", "0"));
    }

    Roulette2DManager manager;
};

TEST_F(Roulette2D, TheWalletShowsShortAsTheTableOpens) {
    EXPECT_EQ(manager.UserWalletText, "12.3k");
    EXPECT_EQ(FormatNumber("999"), "999");
    EXPECT_EQ(FormatNumber("1000"), "1.0k");
    EXPECT_EQ(manager.bet_amount, 10);
    EXPECT_THAT(sockets.openNames(), ElementsAre("/roulette"));
    EXPECT_TRUE(sockets.sent.isEmpty());
}

TEST_F(Roulette2D, AnAreaSendsItsIndexAndOnlyAnAcceptedBetPlacesACoin) {
    manager.PlceBet("17");
    EXPECT_TRUE(http.sent(placeBet).isEmpty());
    open();
    EXPECT_THAT(manager.lastwinningprediction.value(), ElementsAre("00", "5"));
    manager.SelectCoin(100);
    manager.PlceBet("-1");
    EXPECT_EQ(http.sent(placeBet).last().url, "https://admin.test//api/Roulette/place_bet");
    EXPECT_EQ(http.sent(placeBet).last().form, (Fields{{"user_id", "7"},
                                                       {"token", "secret-token"},
                                                       {"game_id", "9"},
                                                       {"bet", "-1"},
                                                       {"amount", "100"}}));
    http.reply(placeBet, R"({"message":"Not now","code":226})");
    EXPECT_THAT(toasts, ElementsAre("Not now"));
    EXPECT_TRUE(manager.coins.value().isEmpty());

    manager.PlceBet("44");
    http.reply(placeBet, R"({"message":"Bet Placed","wallet":"12245","code":200})");
    ASSERT_EQ(manager.coins.value().size(), 1);
    EXPECT_EQ(manager.coins.value().first().toMap()["code"], 44);
    EXPECT_EQ(manager.coins.value().first().toMap()["value"], 100);
    // The balance stays as it was when the table opened.
    EXPECT_EQ(manager.UserWalletText, "12.3k");
}

TEST_F(Roulette2D, TheWinningAreasBlink) {
    EXPECT_THAT(Roulette2DManager::winningAreas(0), ElementsAre(0));
    // Pocket 37 blinks as area -1, since code 37 is the first dozen.
    EXPECT_THAT(Roulette2DManager::winningAreas(37), ElementsAre(-1));
    // 17 itself, the second dozen, 1 to 18, odd and black.
    EXPECT_THAT(Roulette2DManager::winningAreas(17), ElementsAre(17, 38, 40, 43, 45));
    EXPECT_THAT(Roulette2DManager::winningAreas(36), ElementsAre(36, 39, 41, 42, 44));
}

TEST_F(Roulette2D, AClosedRoundTurnsTheWheelOnceAndAsksForTheResult) {
    open();
    manager.PlceBet("32");
    http.reply(placeBet, R"({"message":"Bet Placed","wallet":"12335","code":200})");
    sockets.receive("roulette_status", snapshot("9", "1", "32"));
    // The same close arrives twice; it must not start a second spin or, later, a second result
    // request.
    sockets.receive("roulette_status", snapshot("9", "1", "32"));
    EXPECT_EQ(manager.stoptext, "STOP BET");
    EXPECT_FALSE(manager.chipsEnabled);
    EXPECT_EQ(manager.timertext, "0");
    clock.advance(1s);
    EXPECT_DOUBLE_EQ(manager.wheelZoom, 1);
    clock.advance(8s);
    // The ball rests on 32 wherever the wheel stopped.
    const auto& order = roulette::wheelOrder();
    const double pocket = std::find(order.begin(), order.end(), 32) - order.begin();
    // Each pocket takes 360 / 38 degrees, so ball minus wheel minus the pocket's place has to be
    // whole turns. Adding 3600 lifts a negative difference of up to ten turns above zero, as fmod
    // keeps the sign of its first argument.
    EXPECT_NEAR(std::fmod(manager.ballAngle - manager.wheelAngle - pocket * 360 / 38 + 3600, 360), 0, 1e-6);
    clock.advance(2s);
    EXPECT_THAT(manager.blinking.value(), ElementsAre(32, 39, 41, 42, 44));
    clock.advance(2.5s);
    // 13.5 s after the close: 1 + 8 + 2 + 2.5.
    ASSERT_EQ(http.sent(getResult).size(), 1);
    EXPECT_EQ(http.sent(getResult).last().field("game_id"), "9");
    http.reply(getResult, R"({"code":102,"win_amount":3600,"bet_amount":100,"diff_amount":3500})");
    // The message names win_amount, 3600, and not diff_amount.
    EXPECT_EQ(toasts.last(), "congratulation!! You Won 3600");
    clock.advance(1s);
    EXPECT_TRUE(manager.coins.value().isEmpty());
    clock.advance(10s);
    EXPECT_EQ(http.sent(getResult).size(), 1);
}

TEST_F(Roulette2D, ALostRoundSaysByHowMuch) {
    open();
    sockets.receive("roulette_status", snapshot("9", "1", "0"));
    clock.advance(13.5s);
    http.reply(getResult, R"({"code":103,"win_amount":0,"bet_amount":10,"diff_amount":10})");
    EXPECT_EQ(toasts.last(), "Better Luck Next Time, You Lost 10");
    EXPECT_THAT(sound.played, testing::Contains("lost.mp3"));
}

} // namespace
