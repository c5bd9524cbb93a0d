/*
 * Plays the flat roulette table through its screen and checks what the player sees against what
 * the sandbox server was sent. The fixture launches straight into the scene. Each test sets the
 * server's answer before the bet it concerns, as queued outcomes or a refusal, then taps chips and
 * areas and reads the recorded calls, the toasts and the wallet.
 */
#include "tests/driver/Journey.h"

namespace {

struct Roulette2D : Journey {
    void enter(double wallet = 1000) {
        launchInto("Roulette2D.trelo", wallet);
        waitForItem("roulette2DScene");
        waitFor("the countdown", [&] { return !textOf("countdown").isEmpty(); });
    }

    QList<Sandbox::Call> bets() { return sandbox.calls("api/Roulette/place_bet"); }
};

TEST_F(Roulette2D, AWonRoundPaysAndALostOneSaysSo) {
    // Outcomes are queued one per round and used in this order; -1 is the server's code for the
    // pocket shown as 00.
    sandbox.nextOutcome("roulette", "17");
    sandbox.nextOutcome("roulette", "-1");
    enter();
    picture("open");

    tap("chip100");
    tap("area17");
    waitForItem("coin0");
    tap("chip10");
    tap("area44");
    waitForItem("coin1");
    EXPECT_EQ(bets().first().fields, (Fields{{"user_id", player.id},
                                             {"token", player.token},
                                             {"game_id", "1"},
                                             {"bet", "17"},
                                             {"amount", "100"}}));
    EXPECT_EQ(bets().last().field("bet"), "44");
    EXPECT_TRUE(bets().first().path.startsWith("//api/"));
    picture("coins placed");

    waitForText("STOP BET");
    advance(4s);
    picture("wheel turning");
    advance(4.5s);
    picture("ball in the pocket");
    advance(2.7s);
    picture("winning areas");
    // 100 on 17 pays 3600, and 10 on black is lost.
    EXPECT_EQ(waitForToast("congratulation!! You Won "), "congratulation!! You Won 3600");
    // 1000 less the stakes of 100 and 10 leaves 890, and the 3600 paid brings it to 4490.
    EXPECT_EQ(sandbox.wallet(player), "4490.00");
    // The second round waits for a coin0 as well, so this one must be gone first or that wait
    // would pass at once.
    waitUntilGone("coin0");

    // 00 loses the bet on an even number.
    waitForText("PLACE BET");
    // chip10 is still the chosen chip, which is why the loss reported below is 10.
    tap("area2");
    waitForItem("coin0");
    EXPECT_EQ(bets().last().field("game_id"), "2");
    EXPECT_EQ(waitForToast("Better Luck Next Time, You Lost "), "Better Luck Next Time, You Lost 10");
    EXPECT_EQ(sandbox.calls("api/roulette/get_result").last().field("game_id"), "2");
    waitFor("00 in the history", [&] { return textOf("past0") == "00"; });
    picture("lost round");
}

TEST_F(Roulette2D, ARefusedBetShowsTheServersMessageAndPlacesNoCoin) {
    enter();
    sandbox.refuse("api/Roulette/place_bet", 226, "Bets are paused");
    tap("area-1");
    EXPECT_EQ(waitForToast("Bets are paused"), "Bets are paused");
    // The header holds the past results and the way to the 3D table: the message shows between the felt
    // and the chips.
    waitFor("the toast to stand", [&] { return shows("toast") && find("toast")->opacity() == 1; });
    EXPECT_THAT(buttonsUnder("toast"), testing::IsEmpty());
    EXPECT_EQ(bets().last().field("bet"), "-1");
    EXPECT_FALSE(shows("coin0"));
}

} // namespace
