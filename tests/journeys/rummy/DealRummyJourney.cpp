/*
 * Plays a two-player deal table to its end: two deals, each won by declaring a scripted hand,
 * after which the table names its winner and the player leaves for home. The pointers to the
 * result and points views, taken when each is first shown, are compared again after the second
 * deal to prove that the scene reuses its pop-ups.
 */
#include "tests/journeys/rummy/RummyJourney.h"

namespace {

using DealRummy = RummyJourney;

TEST_F(DealRummy, TwoDealsNameTheTableWinner) {
    // Each deal uses up one script, so the same winning hand is queued twice before the table
    // opens.
    for (int deal = 0; deal < 2; ++deal)
        script("rummy_deal", nearlyDone, scattered, {"bpj"});
    launchInto("Join_Table(Deal).trelo");
    waitForItem("play0");
    picture("list");
    tap("play0");
    waitForScene("DealRummy.trelo");
    waitForDeal();
    const auto join = sent("/rummy_deal", "get-table").first();
    EXPECT_EQ(join.keys, (QStringList{"Id", "user_id", "token", "no_of_players", "boot_value"}));
    EXPECT_EQ(join.args[0].toObject()["no_of_players"].toString(), "2");

    // The table's pop-ups are made when first shown, and kept for the games after.
    QObject* scene = find("dealRummyScene");
    for (const char* name : {"resultView", "pointsView", "dropDialogue"})
        EXPECT_EQ(scene->findChild<QQuickItem*>(name), nullptr) << name;
    declareNearlyDone();
    waitForResult();
    QQuickItem* result = scene->findChild<QQuickItem*>("resultView");
    ASSERT_NE(result, nullptr);
    waitForText("New game starts in 12!");
    picture("first deal");
    waitForNextGame();
    waitForDeal();
    tap("pointsButton");
    waitFor("the points", [&] { return table()->pointsShown.value(); });
    advance(0.5s);
    EXPECT_EQ(table()->pointsRows.size(), 1);
    // One finished deal makes one row: 0 points for the player, who declared, and 80 for the
    // other.
    EXPECT_EQ(table()->pointsRows[0].cells, (QStringList{" (0)", " (80)"}));
    EXPECT_EQ(table()->pointsHeader.value().last(), "Player 2 Meera");
    picture("points table");
    QQuickItem* points = scene->findChild<QQuickItem*>("pointsView");
    tap("pointsViewClose");

    declareNearlyDone();
    waitForResult();
    waitForText("Congratulations!! You won!");
    EXPECT_EQ(scene->findChild<QQuickItem*>("resultView"), result);
    EXPECT_EQ(scene->findChild<QQuickItem*>("pointsView"), points);
    EXPECT_EQ(sandbox.wallet(player), "1020.00") << "the entry fees of both";
    picture("table winner");
    tap("leaveTable");
    waitForScene("HomePage.trelo");
}

} // namespace
