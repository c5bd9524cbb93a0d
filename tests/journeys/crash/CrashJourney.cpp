/*
 * Plays the crash game through whole rounds: a countdown in which bets are placed, a flight whose
 * multiplier climbs, and the crash that ends it. Flights are scripted with nextFlight() before
 * enter(), so that the first round already follows the script, and the wait helpers then track the
 * round by the item that marks each stage. Wins are worked out from the multiplier read off the
 * screen and compared with the toasts and the sandbox's wallet.
 */
#include "engine/Scenes.h"
#include "tests/driver/Journey.h"
#include "tests/driver/PictureSizes.h"

namespace {

using testing::ElementsAre;

struct Crash : Journey {
    /// Scripts the next flight: where it crashes and how long it takes.
    void nextFlight(double crash, double seconds) {
        sandbox.nextOutcome("aviator", QJsonObject{{"crash", crash}, {"seconds", seconds}});
    }

    void enter(double wallet = 1000) {
        launchInto("Aviator.trelo", wallet);
        // The round may be at any stage when this returns, so a test waits for the stage it needs
        // next.
        waitForItem("crashScene");
    }

    void waitForCountdown() { waitForItem("countdown"); }
    void waitForTakeOff() { waitForItem("rocket"); }
    void waitForCrash() { waitForItem("explosion"); }

    /// Until the big label reads at least this multiplier.
    void waitForMultiplier(double least) {
        // The last character of the label is cut off before the number is read. Text that is no
        // number converts to 0, which keeps the wait going.
        waitFor("the multiplier " + QString::number(least),
                [&] { return shows("multiplier") && textOf("multiplier").chopped(1).toDouble() >= least; });
    }

    /// Taps cash-out in the frame in which the multiplier is read, and returns what was shown.
    QString cashOut(int panel) {
        // Finding the button comes first because it may let time pass; the reading and the tap
        // then follow with no wait between them, so both belong to the same multiplier.
        QQuickItem* button = waitForItem("cashOut" + QString::number(panel));
        const QString shown = textOf("multiplier").chopped(1);
        tap(button);
        return shown;
    }

    QList<Sandbox::Call> bets() { return sandbox.calls("api/aviator/place_bet"); }
    // Counts only the loss toasts still in the list; waitForToast() takes out the one it returns.
    long long losses() { return toasts.filter("You Lost!!! Better Luck next time...").size(); }
};

TEST_F(Crash, ABetRidesTheFlightAndCashesOutAtTheMultiplierShown) {
    nextFlight(3, 10);
    enter();
    const Sandbox::Player other = sandbox.createPlayer(5000, {{"name", "Kabir"}});
    // A second player stakes 500 and leaves at 1.5, which gives the 750.00 looked for in the list
    // after the crash, and makes the count of bets 2.
    sandbox.control("aviatorBet", {{"id", other.id}, {"amount", "500"}, {"cashOutAt", 1.5}});
    waitForCountdown();
    picture("countdown");
    // The launch pad and the count are decoded at the size drawn, not at their files'.
    EXPECT_TRUE(decodedAsDrawn(window(), "Aviator/launch-pad"));
    EXPECT_TRUE(decodedAsDrawn(window(), find("countdown")->property("name").toString()));

    tap("bet1");
    waitForText("Bet Placed, Please Wait For The Round to Start!");
    EXPECT_EQ(bets().last().fields,
              (Fields{{"user_id", player.id}, {"token", player.token}, {"game_id", "1"}, {"amount", "10"}}));
    EXPECT_TRUE(shows("cancel1"));
    picture("bet placed");

    waitForTakeOff();
    EXPECT_FALSE(shows("status1"));
    waitForMultiplier(1.8);
    // The pictures are cut at about the size drawn.
    EXPECT_THAT(oversizedPictures(window(), "Aviator/"), testing::IsEmpty());
    picture("flight");
    const QString shown = cashOut(1);
    const Sandbox::Call redeem = sandbox.calls("api/aviator/redeem").last();
    EXPECT_EQ(redeem.fieldNames(), QStringList({"user_id", "token", "amount", "game_id", "bet_id"}));
    // The field named amount carries the multiplier, not the money won.
    EXPECT_EQ(redeem.field("amount").toDouble(), shown.toDouble());

    // The toast has one decimal and drops a zero: at 1.85 a stake of 10 gives "18.5", and at 1.80
    // it gives "18", not "18.0".
    const QString win = QString::number(shown.toDouble() * 10, 'f', 1).remove(QRegularExpression("\\.0$"));
    EXPECT_EQ(waitForToast("Congratulation you win "), "Congratulation you win " + win);
    EXPECT_TRUE(shows("winText"));
    picture("cashed out");
    // 990 is the wallet after the stake of 10, so a cash-out at 1.85 leaves 1008.50.
    EXPECT_EQ(sandbox.wallet(player), QString::number(990 + shown.toDouble() * 10, 'f', 2));
    waitFor("the header's balance", [&] { return textOf("wallet") == sandbox.wallet(player); });

    waitForCrash();
    // The panel has already cashed out, so the crash must not count as a loss for it.
    EXPECT_EQ(losses(), 0);
    EXPECT_TRUE(shows("bet1"));
    waitFor("both bets in the list", [&] { return textOf("allBetCount") == "2"; });
    EXPECT_TRUE(sees("750.00"));
    picture("crash");

    tap("betsTab1");
    EXPECT_TRUE(shows("myBets"));
    EXPECT_TRUE(sees(QString::number(shown.toDouble() * 10, 'f', 2)));
    picture("my bets");
}

TEST_F(Crash, OfTwoPanelsOnlyTheOneStillRidingIsLost) {
    nextFlight(2, 6);
    enter(2000);
    waitForCountdown();
    tap("bet1");
    tap("bet2");
    waitForItem("cancel2");
    // The second panel starts at a stake of 1000 and the first at 10, which is why this test needs
    // a wallet of 2000.
    EXPECT_EQ(bets().last().field("amount"), "1000");

    waitForItem("cashOut2");
    waitForMultiplier(1.3);
    const QString shown = cashOut(1);
    waitForToast("Congratulation you win ");
    // Over the flight, clear of the last crash points and the balance in the header, the multiplier, the
    // bets and the panels below.
    const QStringList beside{"Last crash points", "playerName",  "multiplier", "winText",
                             "betsTab",           "Bet panel 1", "Bet panel 2"};
    EXPECT_THAT(crowded({"toast"}, beside, 0), testing::IsEmpty());
    // Cashing out one panel must leave the other riding, while the first is at once ready for a
    // new bet.
    EXPECT_TRUE(shows("cashOut2"));
    EXPECT_TRUE(shows("bet1"));
    picture("one cashed");

    waitForCrash();
    waitForToast("You Lost!!! Better Luck next time...");
    EXPECT_THAT(crowded({"toast"}, beside, 0), testing::IsEmpty());
    // The wait above took out the one loss toast, so 0 means that the cashed panel did not report
    // a loss too. The check a second later catches a late one.
    EXPECT_EQ(losses(), 0);
    advance(1s);
    EXPECT_THAT(toasts.filter("You Lost"), testing::IsEmpty());
    EXPECT_TRUE(shows("bet1") && shows("bet2"));
    // Both stakes are gone, 2000 - 10 - 1000 = 990, and only the first panel's win comes back.
    EXPECT_EQ(sandbox.wallet(player), QString::number(990 + shown.toDouble() * 10, 'f', 2));
    picture("one lost");
}

TEST_F(Crash, ACancelGivesTheStakeBackAndARefusedOneLeavesTheBetStanding) {
    nextFlight(3, 10);
    enter();
    waitForCountdown();
    tap("bet1");
    waitForItem("cancel1");
    tap("cancel1");
    waitForItem("bet1");
    EXPECT_EQ(sandbox.calls("api/aviator/cancelBet").last().field("bet_id"), "1");
    EXPECT_EQ(sandbox.wallet(player), "1000.00");
    waitFor("the balance back", [&] { return textOf("wallet") == "1000.00"; });
    EXPECT_FALSE(shows("status1"));

    tap("bet1");
    waitForItem("cancel1");
    waitFor("the balance less the stake", [&] { return textOf("wallet") == "990.00"; });
    // A cancel that gets no answer must leave the button there to be tapped again; the refusal
    // after it is a real answer and shows its message.
    sandbox.drop("api/aviator/cancelBet");
    tap("cancel1");
    waitForItem("cancel1");
    sandbox.refuse("api/aviator/cancelBet", 406, "Not now");
    tap("cancel1");
    EXPECT_EQ(waitForToast("Not now"), "Not now");
    EXPECT_TRUE(shows("cancel1"));
    EXPECT_EQ(textOf("wallet"), "990.00");
    // The stored balance is checked besides the label, since a failed or refused cancel must not
    // write a wrong amount there either.
    EXPECT_EQ(Preferences::Instance->text("wallet"), "990.00");
    picture("refused cancel");

    // The bet still stands, so it rides the flight.
    waitForItem("cashOut1");
    EXPECT_EQ(sandbox.wallet(player), "990.00");
}

TEST_F(Crash, ABetMadeInFlightWaitsThroughTheCrashAndCashesOutInTheNextRound) {
    // The first flight is only watched; the second carries the bet.
    nextFlight(3, 10);
    nextFlight(3, 10);
    enter();
    waitForTakeOff();
    tap("bet1");
    waitForItem("cancel1");
    // A bet made in flight is posted for the following round, so it names game 2 while game 1 is
    // in the air.
    EXPECT_EQ(bets().last().field("game_id"), "2");
    picture("bet for the next round");

    waitForCrash();
    // Long enough for the crash to be cleared away; the waiting bet must neither be lost nor
    // dropped with it.
    advance(3s);
    EXPECT_TRUE(shows("cancel1"));
    EXPECT_EQ(losses(), 0);

    waitForItem("cashOut1");
    waitForMultiplier(1.5);
    const QString shown = cashOut(1);
    waitForToast("Congratulation you win ");
    EXPECT_EQ(sandbox.calls("api/aviator/redeem").last().field("amount").toDouble(), shown.toDouble());
    EXPECT_EQ(sandbox.wallet(player), QString::number(990 + shown.toDouble() * 10, 'f', 2));
}

TEST_F(Crash, AutoBetPlacesTheStakeAgainAfterEachCrashAndNeverTwice) {
    for (int round = 0; round < 4; ++round)
        nextFlight(1.5, 3);
    enter();
    waitForCountdown();
    tap("preset1_100");
    tap("auto1");
    tap("bet1");
    waitForItem("cancel1");
    picture("auto on");

    for (int round = 1; round <= 3; ++round) {
        waitForItem("cashOut1");
        waitForCrash();
        waitForItem("cancel1");
        // The next bet is placed while the explosion may still show. Without this wait, the next
        // pass could take the old explosion for a new crash.
        waitUntilGone("explosion");
    }
    QStringList rounds;
    for (const Sandbox::Call& call : bets()) {
        rounds += call.field("game_id");
        EXPECT_EQ(call.field("amount"), "100");
    }
    // One bet for each round and none twice: the first was tapped, the other three were placed
    // after the crashes.
    EXPECT_THAT(rounds, ElementsAre("1", "2", "3", "4"));
    EXPECT_EQ(losses(), 3);
    // Four stakes of 100 have been taken from 1000, of which three are lost and the fourth still
    // waits for its flight. Cancelling that one gives the 700 below.
    EXPECT_EQ(sandbox.wallet(player), "600.00");

    // Auto goes off before the cancel, so that the stake is not placed again.
    tap("auto1");
    tap("cancel1");
    waitForItem("bet1");
    EXPECT_EQ(sandbox.wallet(player), "700.00");
}

TEST_F(Crash, JoiningDuringAFlightShowsItAndTheNextRoundStillStarts) {
    nextFlight(4, 20);
    // The server's time runs ahead before the app opens, so that the player arrives in the middle
    // of the long flight.
    sandbox.step(15s);
    enter();
    waitForTakeOff();
    EXPECT_TRUE(shows("multiplier"));
    EXPECT_TRUE(shows("bet1"));
    picture("joined in flight");

    // No countdown came before this crash, yet the reset ends and the next flight flies.
    waitForCrash();
    waitForCountdown();
    picture("next countdown");
    waitForTakeOff();
    EXPECT_TRUE(shows("multiplier"));

    // Nonsense from the table is skipped, and a last countdown of 0 does not hold up the next round.
    sandbox.push("/aviator", "Game", "nonsense");
    sandbox.push("/aviator", "Game", QJsonObject{{"time", 2}});
    sandbox.push("/aviator", "aviator_timer", "0");
    advance(1s);
    EXPECT_TRUE(shows("rocket"));
    waitForCrash();
    waitForCountdown();
    waitForTakeOff();
    EXPECT_TRUE(log.has("Failed to cast data to Dictionary<string, object>"));
}

TEST_F(Crash, LeavingClosesTheTableAndGoesHome) {
    enter();
    waitForCountdown();
    EXPECT_EQ(sandbox.openSockets("/aviator"), 1);
    tap("back");
    waitForScene("HomePage.trelo");
    waitFor("the table to close", [&] { return sandbox.openSockets("/aviator") == 0; });
}

TEST_F(Crash, TheLobbyTileDownloadsTheGameAndThenOpensIt) {
    enterLobby();
    tap("tileCrash");
    EXPECT_EQ(waitForToast("Download Successfully..."), "Download Successfully...");
    // The first tap only downloads the game and must stay in the lobby; it takes a second tap to
    // open it.
    EXPECT_EQ(Scenes::Instance->current(), "HomePage.trelo");
    tap("tileCrash");
    waitForScene("Aviator.trelo");
    waitForCountdown();
    waitForTakeOff();
    tap("back");
    waitForScene("HomePage.trelo");
}

} // namespace
