/*
 * Opens both colour tables from their lobby tiles, one after the other, and stays in each while
 * betting closes and reopens twice.
 */
#include "tests/driver/Journey.h"

namespace {

using ColourTiles = Journey;

TEST_F(ColourTiles, BothTablesOpenFromTheirTilesAndPlayRoundAfterRound) {
    enterLobby();
    const QList<std::pair<QString, QString>> tables = {
        {"tileColourPrediction", "ColourWheel.trelo"},
        {"tileColourPeriod", "ColourPeriod.trelo"},
    };
    for (const auto& [tile, key] : tables) {
        SCOPED_TRACE(key.toStdString());
        openFromTile(tile, key);
        // Two rounds close and the next opens.
        for (int round = 0; round < 2; ++round) {
            // Waiting for the close first matters, as "PLACE BET" alone could still belong to the
            // round already open.
            waitForText("STOP BET", 80s);
            waitForText("PLACE BET", 80s);
        }
        tap("back");
        waitForScene("HomePage.trelo");
        EXPECT_EQ(device.orientation, Device::Orientation::Landscape);
    }
}

} // namespace
