/*
 * Drives the colour wheel table through bets, spins, refusals, malformed pushes, pauses and
 * leaving, against a sandbox that plays the server. Each test begins with enter(), which returns
 * once bets are open, and then compares what the screen shows with the posted calls, the open
 * sockets or the wallet that the sandbox holds. Draws and refusals are scripted before the step
 * that meets them.
 */
#include "tests/driver/Journey.h"
#include "tests/driver/PictureSizes.h"

namespace {

struct ColourWheel : Journey {
    void enter(double wallet = 1000) {
        launchInto("ColourWheel.trelo", wallet);
        waitForOpenRound();
    }

    void waitForOpenRound() {
        waitFor("an open round",
                [&] { return shows("bettingState") && textOf("bettingState") == "Place your bets"; });
    }

    double wheelAngle() {
        // fmod keeps the sign of a backward turn, so a negative rest is lifted into 0 to 360: a
        // rotation of -252 and one of 1188 both read as 108, which is where number 7 stops.
        const double turned = std::fmod(find("wheelFace")->rotation(), 360.0);
        return turned < 0 ? turned + 360 : turned;
    }

    QString shownWallet() { return textOf("ownPlateAmount"); }
    /// The player's stake on an area, which shows only once there is one.
    QString own(const QString& code) {
        // An empty string therefore means that no stake is shown, which the tests use to check
        // that a bet was refused or cleared.
        return shows("area" + code + "Own") ? textOf("area" + code + "Own") : "";
    }
};

TEST_F(ColourWheel, TheWheelStopsOnTheDrawnNumberAndPaysAWinThenALoss) {
    enter();
    picture("open round");
    tap("chip50");
    tap("area7");
    waitFor("the bet", [&] { return own("7") == "50"; });
    tap("chip10");
    tap("area11");
    waitFor("the second bet", [&] { return own("11") == "10"; });
    const auto bets = sandbox.calls("api/ColorPrediction/place_bet");
    ASSERT_EQ(bets.size(), 2);
    EXPECT_THAT(bets[0].fieldNames(), testing::ElementsAre("user_id", "token", "game_id", "bet", "amount"));
    EXPECT_EQ(bets[0].field("bet"), "7");
    EXPECT_EQ(bets[0].field("amount"), "50");
    EXPECT_EQ(bets[1].field("bet"), "11");
    // Both stakes leave the balance at once: 1000 - 50 - 10 = 940.
    EXPECT_EQ(shownWallet(), "940.00");
    advance(1s);
    picture("two bets");

    // Scripted while bets are still open, so that the round just bet on draws it.
    sandbox.nextOutcome("color_prediction", "7");
    waitForText("STOP BET");
    picture("betting closed");
    // The predicate is polled, and the face may not be found yet, so the pointer is checked before
    // its rotation is read.
    waitFor("the spin", [&] { return find("wheelFace") && find("wheelFace")->rotation() > 0; });
    advance(1s);
    picture("spinning");
    waitFor("the lit sector", [&] { return shows("litSector"); });
    picture("stopped on the number");
    // The amount is what the wallet gains: 940 + 450 = 1390, as checked below.
    EXPECT_EQ(waitForToast("congratulation!! You Won "), "congratulation!! You Won 450");
    // Sector n stands under the pointer when the face has turned back by n × 36 degrees.
    EXPECT_NEAR(wheelAngle(), 360 - 7 * 36, 0.5);
    picture("won");
    waitFor("the wallet", [&] { return shownWallet() == sandbox.wallet(player); });
    EXPECT_EQ(sandbox.wallet(player), "1390.00");

    waitForOpenRound();
    EXPECT_EQ(own("7"), "");
    sandbox.nextOutcome("color_prediction", "0");
    tap("chip100");
    tap("area10");
    waitFor("the bet on Green", [&] { return own("10") == "100"; });
    // The draw of 0 does not pay Green, so the whole stake goes: 1390 - 100 = 1290.
    EXPECT_EQ(waitForToast("Better Luck"), "Better Luck Next Time, You Lost 100");
    EXPECT_NEAR(wheelAngle(), 0, 0.5);
    waitFor("the wallet", [&] { return shownWallet() == sandbox.wallet(player); });
    EXPECT_EQ(sandbox.wallet(player), "1290.00");

    // The history is made when first opened, and kept after.
    QObject* scene = find("colourWheelScene");
    EXPECT_EQ(scene->findChild<QQuickItem*>("historyPanel"), nullptr);
    tap("history");
    QQuickItem* panel = waitForItem("historyPanelClose");
    // The newest draw comes first, so the 0 of the second round stands before the 7 of the first.
    EXPECT_EQ(find("past0")->property("name").toString(), "ColourWheel/ball0");
    EXPECT_EQ(find("past1")->property("name").toString(), "ColourWheel/ball7");
    advance(0.5s);
    // The pictures are cut at about the size drawn.
    EXPECT_THAT(oversizedPictures(window(), "ColourWheel/"), testing::IsEmpty());
    EXPECT_TRUE(decodedAsDrawn(window(), "ColourWheel/wheel"));
    picture("history");
    tap("historyPanelClose");
    waitUntilGone("historyPanelClose");
    tap("history");
    // The same pointer shows that closing hid the panel and did not destroy it.
    EXPECT_EQ(waitForItem("historyPanelClose"), panel);
}

TEST_F(ColourWheel, RefusalsAndTapsOutsideARoundPostNothingOrKeepTheWallet) {
    enter();
    EXPECT_FALSE(shows("historyPanelClose"));
    // No round has ended since the launch, so there is nothing to list and the panel stays shut.
    tap("history");
    waitForToast("Please play atleast 1 round to view winning history");

    // Code 226 brings a fixed wording in place of the server's "Duplicate", while the 406 below
    // shows the server's message as it was sent.
    sandbox.refuse("api/ColorPrediction/place_bet", 226, "Duplicate");
    tap("chip10");
    tap("area3");
    waitForToast("Already added bet on the same number.");
    sandbox.refuse("api/ColorPrediction/place_bet", 406, "Betting is closed");
    tap("area3");
    waitForToast("Betting is closed");
    EXPECT_EQ(own("3"), "");
    EXPECT_EQ(shownWallet(), "1000.00");
    EXPECT_EQ(sandbox.wallet(player), "1000.00");

    waitForText("STOP BET");
    // Counted only after betting has closed, so the two refused taps above do not disturb the
    // comparison.
    const auto posted = sandbox.calls("api/ColorPrediction/place_bet").size();
    tap("area3");
    waitForToast("Please wait for the round to start");
    EXPECT_EQ(sandbox.calls("api/ColorPrediction/place_bet").size(), posted);
}

TEST_F(ColourWheel, MalformedEventsAreSkipped) {
    enter();
    // Three kinds of bad payload: text in place of an object, an object whose round list is empty,
    // and a timer that carries an object in place of a number. The bet that follows shows that the
    // table still works.
    sandbox.push("/color_prediction", "color_prediction_status", "not a snapshot");
    sandbox.push("/color_prediction", "color_prediction_status", QString(R"({"game_data":[]})"));
    sandbox.push("/color_prediction", "color_prediction_timer", QJsonObject{{"seconds", 3}});
    advance(1.5s);
    EXPECT_TRUE(log.has("Skipped a snapshot without a round"));
    EXPECT_TRUE(log.has("Skipped a color_prediction_timer event that is no number"));
    tap("chip10");
    tap("area12");
    waitFor("the bet", [&] { return own("12") == "10"; });
    EXPECT_EQ(shownWallet(), sandbox.wallet(player));
}

TEST_F(ColourWheel, AResumeInTheSameRoundKeepsTheStakeAndInANewOneClearsIt) {
    enter();
    tap("chip10");
    tap("area2");
    waitFor("the bet", [&] { return own("2") == "10"; });
    emit device.paused(true);
    emit device.paused(false);
    advance(1.5s);
    // A resume must not leave the earlier connection open beside a new one.
    EXPECT_EQ(sandbox.openSockets("/color_prediction"), 1);
    EXPECT_EQ(own("2"), "10");

    waitForText("STOP BET");
    // Betting has closed by now, so the next open round is a new one and the stake of 10 must not
    // be carried into it.
    emit device.paused(true);
    emit device.paused(false);
    waitForOpenRound();
    advance(1.5s);
    EXPECT_EQ(sandbox.openSockets("/color_prediction"), 1);
    EXPECT_EQ(own("2"), "");
}

TEST_F(ColourWheel, LeavingClosesTheConnection) {
    enter();
    tap("back");
    waitForScene("HomePage.trelo");
    advance(0.5s);
    EXPECT_EQ(sandbox.openSockets("/color_prediction"), 0);
}

} // namespace
