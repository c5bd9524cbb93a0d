/*
 * Walks through the card rooms from the lobby in one session, opening each by its tile, checking
 * its downloads and picture sizes, and going back home.
 */
#include "tests/driver/Journey.h"
#include "tests/driver/PictureSizes.h"

namespace {

using RoomTiles = Journey;

TEST_F(RoomTiles, EachRoomsTileDownloadsItThenOpensItAndTheRoomLeavesForHome) {
    enterLobby();
    const QList<std::pair<QString, QString>> rooms = {
        {"tileAndarBahar", "AndarBahar.trelo"},   {"tileAndarBaharPlus", "AndarBaharPlus.trelo"},
        {"tileBaccarat", "Baccarat.trelo"},       {"tileDragonTiger", "DragonTiger.trelo"},
        {"tileSevenUpDown", "SevenUpDown.trelo"}, {"tileJackpotTeenPatti", "JackpotTeenPatti.trelo"},
    };
    for (const auto& [tile, key] : rooms) {
        SCOPED_TRACE(key.toStdString());
        openFromTile(tile, key);
        // The pattern is a prefix, so "content/AndarBahar*" would also match what AndarBaharPlus
        // fetched. The shorter name comes first in the list, before the other can satisfy it. The
        // key is copied because remove changes the string in place.
        EXPECT_FALSE(sandbox.calls("content/" + QString(key).remove(".trelo") + "*").isEmpty());
        waitFor("the round", [&] { return textOf("timerText") != ""; });
        // Each of the room's own pictures, and those that the rooms share, is cut at about the size drawn.
        EXPECT_THAT(oversizedPictures(window(), QString(key).remove(".trelo") + "/"), testing::IsEmpty());
        EXPECT_THAT(oversizedPictures(window(), "rooms/"), testing::IsEmpty());
        if (key == "DragonTiger.trelo")
            picture("from its tile");
        tap("back");
        waitForScene("HomePage.trelo");
    }
}

} // namespace
