#include "tests/driver/Journey.h"
#include "uikit/navigation/LoaderScript.h"

namespace {

using RoomTiles = Journey;

// The lobby's tiles call the same download as this one.
TEST_F(RoomTiles, EachRoomsTileDownloadsItThenOpensItAndTheRoomLeavesForHome) {
    storeLogin();
    launch();
    waitForScene("HomePage.trelo");
    for (const QString key : {"AndarBahar.trelo", "AndarBaharPlus.trelo", "Baccarat.trelo",
                              "DragonTiger.trelo", "SevenUpDown.trelo", "JackpotTeenPatti.trelo"}) {
        SCOPED_TRACE(key.toStdString());
        LoaderScript tile;
        toasts.clear();
        AddressableDownload::CheckAndDownload(key, &tile);
        waitForToast("Download Successfully...");
        EXPECT_FALSE(sandbox.calls("content/" + QString(key).remove(".trelo") + "*").isEmpty());
        EXPECT_EQ(Scenes::Instance->current(), "HomePage.trelo");

        AddressableDownload::CheckAndDownload(key, &tile);
        waitForScene(key);
        waitFor("the round", [&] { return textOf("timerText") != ""; });
        if (key == "DragonTiger.trelo")
            picture("from its tile");
        tap("back");
        waitForScene("HomePage.trelo");
    }
}

} // namespace
