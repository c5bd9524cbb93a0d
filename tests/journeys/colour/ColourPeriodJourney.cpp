/*
 * Takes the colour prediction screen through bets, draws, histories, a pause and its exits, while
 * the sandbox's rounds run on by themselves. Since a round does not wait for the player, each
 * journey first waits for one that is open, or fresh where several steps must fit into it. A bet
 * shows as a total on the marker of its area, and the journeys compare that with the posted calls
 * and the wallet. Where a result matters, it is fixed with nextOutcome before the round is drawn.
 */
#include "core/Configuration.h"
#include "engine/Scenes.h"
#include "tests/driver/Journey.h"
#include "tests/driver/PictureSizes.h"

namespace {

// The areas go by code: a number has its own value as its code, 15 is Big and 16 is Small.
struct ColourPeriod : Journey {
    void enter(double wallet = 1000) {
        launchInto("ColourPeriod.trelo", wallet);
        waitForOpenRound();
    }

    void waitForOpenRound() {
        waitFor("an open round",
                [&] { return shows("area0") && !shows("waiting") && !shows("lastSeconds"); });
    }

    /// Until a round of the 30-second period has most of its time ahead.
    void waitForFreshRound() {
        // Comparing the times as text works because both are padded with zeros: "00:27" sorts
        // after "00:25", and "00:09" before it.
        waitFor("a fresh round", [&] { return textOf("timer") >= "00:25" && !shows("waiting"); });
    }

    // An empty string stands for no marker. The text is read only while the marker shows, so a
    // hidden one counts as no bet.
    QString own(const QString& code) {
        return shows("area" + code + "Own") ? textOf("area" + code + "Own") : "";
    }

    /// Opens the bet pop-up of an area and confirms a contract of the unit amount times the multiplier.
    void contract(const QString& code, int unit, const QString& multiplier = "1") {
        // A pop-up on its way out still takes the taps.
        waitUntilGone("betPopUpPanel");
        tap("area" + code);
        waitForItem("confirmBet");
        tap("amount" + QString::number(unit));
        type("multiplier", multiplier);
        // Returns while the bet is still on its way, so callers wait for the marker or for a
        // toast.
        tap("confirmBet");
    }
};

TEST_F(ColourPeriod, TheTableTurnsToPortraitAndTakesAContractInEachPeriod) {
    enter();
    EXPECT_EQ(device.orientation, Device::Orientation::Portrait);
    EXPECT_GT(window().height(), window().width());
    EXPECT_FALSE(find("min10")->isEnabled());
    picture("open round");

    tap("area3");
    waitForItem("confirmBet");
    tap("amount10");
    // Raises the multiplier from 1 to 2, which makes the contract 2 times 10.
    tap("plus");
    EXPECT_EQ(textOf("contract"), "Total contract money is: 20");
    advance(0.5s);
    picture("bet pop-up");
    tap("confirmBet");
    waitFor("the marker", [&] { return own("3") == "20"; });
    const auto first = sandbox.calls("api/ColorPrediction/place_bet");
    ASSERT_EQ(first.size(), 1);
    // ElementsAre fixes the order as well as the names, so a field that is added, dropped or moved
    // fails here.
    EXPECT_THAT(first[0].fieldNames(), testing::ElementsAre("user_id", "token", "game_id", "bet", "amount"));
    EXPECT_EQ(first[0].field("bet"), "3");
    EXPECT_EQ(first[0].field("amount"), "20");
    EXPECT_EQ(textOf("walletAmount"), "₹980.00");
    waitUntilGone("betPopUpPanel");
    picture("a marker");

    const QList<std::tuple<QString, QString, QString, QString>> periods = {
        {"min1", "/color_prediction_1min", "ColorPrediction1Min", "1_Min"},
        {"min3", "/color_prediction_3min", "ColorPrediction3Min", "3_Min"},
        {"min5", "/color_prediction_5min", "ColorPrediction5Min", "5_Min"},
    };
    // Holds the socket namespace of the period being left, starting with the 30-second one, so
    // that each pass can check that the old link closed when the new one opened.
    QString before = "/color_prediction";
    for (const auto& [tab, nsp, family, label] : periods) {
        SCOPED_TRACE(tab.toStdString());
        tap(tab);
        waitForOpenRound();
        waitFor("the period's label", [&] { return textOf("periodLabel") == label; });
        // The bet on 3 belongs to the 30-second period and must not follow the player into
        // another.
        EXPECT_EQ(own("3"), "");
        // Tapping the chosen tab again must not open a second link beside the first.
        tap(tab);
        advance(1s);
        EXPECT_EQ(sandbox.openSockets(nsp), 1);
        EXPECT_EQ(sandbox.openSockets(before), 0);
        contract("10", 1, "5");
        waitFor("the marker", [&] { return own("10") == "5"; });
        EXPECT_EQ(sandbox.calls("api/" + family + "/place_bet").last().field("bet"), "10");
        EXPECT_FALSE(sandbox.calls("api/" + family + "/GameHistory").isEmpty());
        before = nsp;
    }
    picture("five minutes");
}

TEST_F(ColourPeriod, BigThenSmallIsRefusedUnlessTheBigBetWasRefused) {
    enter();
    // The contracts below add up on one marker, and Big is refused because of a bet in the same
    // round, so they need a round with time left.
    waitForFreshRound();
    // The refusal serves for one bet: the Small contract after it goes through.
    sandbox.refuse("api/ColorPrediction/place_bet", 406, "Insufficient balance");
    contract("15", 10);
    waitForToast("Insufficient balance");
    EXPECT_EQ(own("15"), "");

    // A refused Big bet holds nothing back.
    contract("16", 10);
    waitFor("the Small marker", [&] { return own("16") == "10"; });
    waitUntilGone("betPopUpPanel");
    // Big is turned away at the tap, before the pop-up opens. contract() would wait here for a
    // button that never comes.
    tap("area15");
    waitForToast("You cannot place the bet on Big");
    EXPECT_FALSE(shows("confirmBet"));
    contract("16", 10, "2");
    // The marker adds up the round's contracts: 10 and then 2 times 10.
    waitFor("the Small total", [&] { return own("16") == "30"; });
    picture("big after small");

    waitFor("the last five seconds", [&] { return shows("lastSeconds"); });
    advance(0.3s);
    picture("last five seconds");
}

TEST_F(ColourPeriod, TheWalletShowsAsStoredButInShortAfterABet) {
    enter(2500);
    EXPECT_EQ(textOf("walletAmount"), "₹" + Configuration::GetWallet());
    EXPECT_TRUE(Configuration::GetWallet().startsWith("2500"));

    // The short text lasts until the round ends and the wallet is refreshed, so the bet is placed
    // early.
    waitForFreshRound();
    contract("3", 10);
    waitFor("the marker", [&] { return own("3") == "10"; });
    // 2500 less 10 is 2490, which rounds to 2.5k. Below a thousand the amount is written in full,
    // like the 980.00 after the first journey's bet.
    EXPECT_EQ(textOf("walletAmount"), "₹2.5k");
    waitUntilGone("betPopUpPanel");
    picture("short wallet");

    // The round's own refresh puts the stored text back.
    waitFor("the end", [&] { return shows("waiting"); });
    waitFor("the refreshed wallet", [&] { return textOf("walletAmount") != "₹2.5k"; });
    EXPECT_EQ(textOf("walletAmount"), "₹" + sandbox.wallet(player));
    EXPECT_EQ(Configuration::GetWallet(), sandbox.wallet(player));
    waitForOpenRound();
    EXPECT_EQ(textOf("walletAmount"), "₹" + sandbox.wallet(player));
    picture("stored wallet");
}

TEST_F(ColourPeriod, AContractOfNothingIsNotPosted) {
    enter();
    tap("area7");
    waitForItem("confirmBet");
    tap("minus");
    EXPECT_EQ(textOf("contract"), "Total contract money is: 0");
    tap("confirmBet");
    waitForToast("Please Select Amount");
    EXPECT_TRUE(shows("confirmBet"));
    // 1000 times 2 is a valid contract, but it is not confirmed, so the check that nothing was
    // posted still covers the whole journey.
    tap("amount1000");
    type("multiplier", "2");
    EXPECT_EQ(textOf("contract"), "Total contract money is: 2000");
    EXPECT_TRUE(sandbox.calls("api/ColorPrediction/place_bet").isEmpty());
}

TEST_F(ColourPeriod, AWinAndALossShowTheirPopUpsAndTheHistoriesFollow) {
    enter();
    // The pop-ups are made when first shown, and kept after.
    QObject* scene = find("colourPeriodScene");
    for (const char* name : {"betPopUp", "winPopUp", "lossPopUp", "detailsPopUp"})
        EXPECT_EQ(scene->findChild<QQuickItem*>(name), nullptr) << name;
    sandbox.nextOutcome("color_prediction", "5");
    contract("5", 10);
    waitFor("the marker", [&] { return own("5") == "10"; });
    waitForItem("drawn");
    picture("the drawn number");
    waitForItem("winPopUpPanel");
    EXPECT_EQ(textOf("winText"), "Green · Big");
    // A number that is hit pays nine times the stake, so 10 brings 90.
    EXPECT_EQ(textOf("winAmount"), "₹90");
    EXPECT_TRUE(textOf("winPeriod").startsWith("Period: 30 Sec "));
    advance(0.5s);
    // The pictures are cut at about the size drawn.
    EXPECT_THAT(oversizedPictures(window(), "ColourPeriod/"), testing::IsEmpty());
    picture("won");
    waitUntilGone("winPopUpPanel", 4s);
    // Kept for a comparison after the loss, when the same pop-up must still exist.
    QQuickItem* win = scene->findChild<QQuickItem*>("winPopUp");
    EXPECT_EQ(own("5"), "");

    waitForOpenRound();
    sandbox.nextOutcome("color_prediction", "0");
    contract("10", 10);
    waitFor("the marker", [&] { return own("10") == "10"; });
    // waitForToast is given part of the text and returns the whole, which names the amount lost.
    EXPECT_EQ(waitForToast("Better Luck"), "Better Luck Next Time, You Lost 10");
    waitForItem("lossPopUpPanel");
    EXPECT_EQ(textOf("lossText"), "Red · Small");
    advance(0.5s);
    picture("lost");
    waitUntilGone("lossPopUpPanel", 4s);
    EXPECT_EQ(scene->findChild<QQuickItem*>("winPopUp"), win);

    waitFor("the strip", [&] { return shows("five1"); });
    // The newest draw comes first: five0 is the 0 just drawn and five1 the 5 before it. The lists
    // below run the same way, so bet0 is the lost bet and bet1 the won one.
    EXPECT_EQ(find("five0")->property("name").toString(), "ColourPeriod/ball0");
    EXPECT_EQ(find("five1")->property("name").toString(), "ColourPeriod/ball5");
    waitFor("the rounds", [&] { return shows("round1"); });
    EXPECT_TRUE(textOf("round0").contains("SMALL"));
    picture("game history");

    tap("historyTabs1");
    waitFor("my bets", [&] { return shows("bet1"); });
    EXPECT_TRUE(textOf("bet0").contains("FAILED"));
    EXPECT_TRUE(textOf("bet1").contains("SUCCESS"));
    EXPECT_TRUE(textOf("bet1").contains("+90.00"));
    picture("my history");
    // The details opened next are those of the older bet, so its round is the one in the first
    // contract posted.
    const QString firstRound = sandbox.calls("api/ColorPrediction/place_bet").first().field("game_id");
    tap("betDetails1");
    waitForItem("detailsPopUpPanel");
    waitFor("the details", [&] { return shows("detail9"); });
    EXPECT_EQ(textOf("detail1"), firstRound);
    EXPECT_EQ(textOf("detail5"), "5");
    EXPECT_EQ(textOf("detail6"), "Passed");
    EXPECT_EQ(textOf("detail9"), "5");
    EXPECT_EQ(sandbox.calls("api/ColorPrediction/get_bet_details").last().field("bet_id"), "1");
    advance(0.5s);
    picture("bet details");
    tap("detailsPopUpClose");
    waitUntilGone("detailsPopUpPanel");

    sandbox.answer("api/ColorPrediction/get_bet_details", 200, R"({"message":"Success","code":200})");
    tap("betDetails0");
    // The log line shows that the answer has been handled. Without waiting for it, the missing
    // pop-up could just mean that the answer was not there yet.
    waitFor("the skipped details", [&] { return log.has("Skipped bet details without a bet"); });
    EXPECT_FALSE(shows("detailsPopUpPanel"));

    // A load overtaken by the next period's never fills the list.
    sandbox.hold("api/ColorPrediction/myHistory");
    // Leaving the tab and returning loads the list again, and that load is held while the period
    // changes. It is released once the next period has asked for its own list, so the old answer
    // arrives late. No bet was made in the new period, so any row would come from the old one.
    tap("historyTabs0");
    tap("historyTabs1");
    tap("min1");
    waitFor("the next period's list",
            [&] { return !sandbox.calls("api/ColorPrediction1Min/myHistory").isEmpty(); });
    sandbox.release();
    sandbox.mend();
    advance(1s);
    EXPECT_FALSE(shows("bet0"));
}

TEST_F(ColourPeriod, ADrawnNumberThatIsNoBallShowsTheVerdictWithoutABall) {
    enter();
    // -1 matches no number, so the bet on 5 loses.
    sandbox.nextOutcome("color_prediction", "-1");
    contract("5", 10);
    waitFor("the marker", [&] { return own("5") == "10"; });
    waitForItem("lossPopUpPanel");
    // The pop-up draws no picture for the number: a missing one would fail the journey.
    advance(0.5s);
    EXPECT_TRUE(textOf("lossPeriod").startsWith("Period: 30 Sec "));
    waitUntilGone("lossPopUpPanel", 4s);
}

TEST_F(ColourPeriod, AResumeRefillsTheMarkersInTheSameRoundAndClearsThemInANewOne) {
    enter();
    contract("12", 10);
    waitFor("the marker", [&] { return own("12") == "10"; });
    emit device.paused(true);
    emit device.paused(false);
    advance(1.5s);
    EXPECT_EQ(sandbox.openSockets("/color_prediction"), 1);
    EXPECT_EQ(own("12"), "10");
    // Adding to the refilled marker shows that the total itself came back: 10 and 10 make 20.
    contract("12", 10);
    waitFor("the total", [&] { return own("12") == "20"; });

    waitFor("the end", [&] { return shows("waiting"); });
    waitForOpenRound();
    contract("1", 10);
    waitFor("the marker", [&] { return own("1") == "10"; });
    // With an empty game_data there is no round to refill the markers from, so the snapshot is
    // skipped and leaves a line in the log.
    sandbox.push("/color_prediction", "color_prediction_status", QString(R"({"game_data":[]})"));
    advance(0.5s);
    EXPECT_TRUE(log.has("Skipped a snapshot without a round"));
    EXPECT_EQ(own("12"), "");
}

TEST_F(ColourPeriod, EveryExitClosesTheLinkAndTurnsTheScreenBack) {
    enter();
    tap("back");
    waitForScene("HomePage.trelo");
    // The new scene can be current before the old one's link has closed, so the sockets are
    // counted half a second later.
    advance(0.5s);
    EXPECT_EQ(sandbox.openSockets("/color_prediction"), 0);
    EXPECT_EQ(device.orientation, Device::Orientation::Landscape);

    open("ColourPeriod.trelo");
    waitForOpenRound();
    tap("addCash");
    // Adding cash leads to a different scene from the back button's, and the addcash preference is
    // set on the way.
    waitFor("the lobby", [&] { return Scenes::Instance->current() == "OPTHomePage"; });
    advance(0.5s);
    EXPECT_EQ(preferences->text("addcash"), "true");
    EXPECT_EQ(sandbox.openSockets("/color_prediction"), 0);
    EXPECT_EQ(device.orientation, Device::Orientation::Landscape);
}

} // namespace
