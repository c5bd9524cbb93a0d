/*
 * Checks in the Dragon Tiger room that the statistics panel is built once, and that two rigged
 * rounds leave the shown balance equal to the ledger. SetUp opens the room with 1000 and waits
 * until bets can be placed.
 */
#include "tests/driver/Journey.h"

namespace {

struct DragonTiger : Journey {
    void SetUp() override {
        launchInto("DragonTiger.trelo", 1000);
        waitForOpenRound();
    }

    void waitForOpenRound() {
        waitFor("an open round", [&] { return find("chip10") && find("chip10")->isEnabled(); });
    }
};

TEST_F(DragonTiger, TheStatisticsAreMadeWhenFirstOpenedAndKeptAfter) {
    QObject* scene = find("dragonTigerScene");
    EXPECT_EQ(scene->findChild<QQuickItem*>("statisticsPanel"), nullptr);
    tap("statistics");
    QQuickItem* panel = waitForItem("statisticsPanel");
    tap("statisticsPanelClose");
    waitUntilGone("statisticsPanelClose");
    // Still in the object tree after closing, and the same object: reopening must show this panel
    // again and not build a second one.
    EXPECT_EQ(scene->findChild<QQuickItem*>("statisticsPanel"), panel);
    tap("statistics");
    EXPECT_EQ(waitForItem("statisticsPanel"), panel);
}

TEST_F(DragonTiger, ATieWonAndThenADragonLostLeaveTheWalletAsTheLedgerHasIt) {
    tap("chip100");
    // "2" is the code for a tie, in outcomes as in the bet field checked below, where "0" is
    // Dragon.
    sandbox.nextOutcome("dragon_tiger", "2");
    tap("tie");
    tap("chip50");
    tap("dragon");
    waitFor("both bets", [&] { return textOf("tieOwn") == "100" && textOf("dragonOwn") == "50"; });
    picture("bets on Tie and Dragon");
    const auto bets = sandbox.calls("api/DragonTiger/place_bet");
    ASSERT_EQ(bets.size(), 2);
    EXPECT_EQ(bets[0].field("bet"), "2");
    EXPECT_EQ(bets[1].field("bet"), "0");
    EXPECT_EQ(bets[1].field("amount"), "50");

    waitForText("STOP BET");
    waitFor("the winner", [&] { return textOf("roundState") == "Tie"; });
    picture("tie");
    // Both stakes are gone by now, leaving 1000 - 150 = 850, and the 900 paid back makes 1750. One
    // toast covers the whole round, though the Dragon bet was part of it.
    EXPECT_EQ(waitForToast("congratulation!! You Won "), "congratulation!! You Won 900");
    waitFor("the wallet", [&] { return textOf("ownPlateAmount") == sandbox.wallet(player); });
    EXPECT_EQ(sandbox.wallet(player), "1750.00");
    // The result is asked for once for the round, not once for each of the two bets.
    EXPECT_EQ(sandbox.calls("api/DragonTiger/get_result").size(), 1);

    waitForOpenRound();
    sandbox.nextOutcome("dragon_tiger", "1");
    tap("chip10");
    tap("dragon");
    EXPECT_EQ(waitForToast("Better Luck"), "Better Luck Next Time, You Lost 10");
    waitFor("the wallet", [&] { return textOf("ownPlateAmount") == sandbox.wallet(player); });
    EXPECT_EQ(sandbox.wallet(player), "1740.00");
    picture("lost");
    // The room asks for its events again after each round's end.
    EXPECT_GE(sandbox.events("/dragon_tiger", "dragon_tiger_timer").size(), 2);
}

} // namespace
