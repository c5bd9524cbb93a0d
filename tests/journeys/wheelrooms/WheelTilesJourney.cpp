#include "tests/driver/Journey.h"
#include "tests/driver/PictureSizes.h"

namespace {

using WheelTiles = Journey;

TEST_F(WheelTiles, EachRoomsTileDownloadsItThenOpensItAndTheRoomLeavesForHome) {
    enterLobby();
    const QList<std::pair<QString, QString>> rooms = {
        {"tileAnimalRoulette", "AnimalRoulette.trelo"},
        {"tileCarRoulette", "CarRoulette.trelo"},
        {"tileHeadTail", "HeadTail.trelo"},
        {"tileJhandiMunda", "JhandiMunda.trelo"},
        {"tileRedBlack", "RedBlack.trelo"},
    };
    for (const auto& [tile, key] : rooms) {
        SCOPED_TRACE(key.toStdString());
        openFromTile(tile, key);
        // The download's toast is still up as the room opens: it shows its whole text, clear of the chips.
        ASSERT_TRUE(shows("toast"));
        EXPECT_EQ(textOf("toastText"), "Download Successfully...");
        EXPECT_FALSE(find("toastText")->property("truncated").toBool());
        EXPECT_THAT(buttonsUnder("toast"), testing::IsEmpty());
        EXPECT_FALSE(sandbox.calls("content/" + QString(key).remove(".trelo") + "*").isEmpty());
        waitFor("the round", [&] { return textOf("timerText") != ""; });
        // Each picture is cut at about the size that the room draws it.
        EXPECT_THAT(oversizedPictures(window(), QString(key).remove(".trelo") + "/"), testing::IsEmpty());
        if (key == "AnimalRoulette.trelo")
            EXPECT_TRUE(decodedAsDrawn(window(), "AnimalRoulette/ring"));
        picture("from its tile");
        tap("back");
        waitForScene("HomePage.trelo");
    }
}

} // namespace
