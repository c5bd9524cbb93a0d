/*
 * Opens the rummy games from their lobby tiles: the first tap fetches the tables, and later taps
 * lead to a list or, for practice, straight to a table.
 */
#include "tests/journeys/rummy/RummyJourney.h"

namespace {

using RummyFromTheLobby = RummyJourney;

TEST_F(RummyFromTheLobby, EachTileDownloadsTheTablesThenOpensTheirListOrAPracticeTable) {
    enterLobby();
    tap("tilePointRummy");
    waitForToast("Download Successfully...");
    EXPECT_FALSE(sandbox.calls("content/Rummy*").isEmpty());

    tap("tilePointRummy");
    waitForScene("PointTable.trelo");
    waitForItem("play0");
    tap("play0");
    waitForScene("Rummy_13.trelo");
    waitForDeal();
    picture("from its tile");
    tap("back");
    waitForScene("HomePage.trelo");
    // Going back from a table gives up the seat, and must say so to the server once.
    EXPECT_EQ(sent("/rummy", "leave-table").size(), 1);

    for (const auto& [tile, list] : {std::pair("tilePoolRummy", "Join_Table(Pool).trelo"),
                                     std::pair("tileDealRummy", "Join_Table(Deal).trelo")}) {
        tap(tile);
        waitForScene(list);
        waitForItem("play0");
        tap("back");
        waitForScene("HomePage.trelo");
    }

    tap("tilePracticeRummy");
    waitForScene("Rummy_13.trelo");
    waitForDeal();
    // The last call is read because the point table opened earlier has sent a get-table of its
    // own.
    EXPECT_EQ(sent("/rummy", "get-table").last().args[0].toObject()["boot_value"].toString(), "00");
}

} // namespace
