/*
 * Checks how a WinSequence presents outcomes: the history and colour of results, the blinking box
 * and the shown win. The tests move time with clock.advance() instead of waiting.
 */
#include "games/roulette/WinSequence.h"

#include "uikit/tests/KitFixture.h"

namespace {

using testing::ElementsAre;

struct Results : KitFixture {
    QStringList shown() const {
        QStringList texts;
        for (const QVariant& row : sequence.historyRows.value())
            texts += row.toMap()["text"].toString();
        return texts;
    }

    WinSequence sequence;
};

TEST_F(Results, TheHistoryKeepsTheLast15NewestFirst) {
    // Pockets 0 to 19 and then 37 make 21 results; the 15 that remain are 37, shown as "00",
    // followed by 19 down to 6.
    for (int pocket = 0; pocket < 20; ++pocket)
        sequence.ShowResult(pocket);
    sequence.ShowResult(37);
    EXPECT_EQ(shown().size(), 15);
    EXPECT_EQ(shown().first(), "00");
    EXPECT_EQ(shown()[1], "19");
    EXPECT_EQ(shown().last(), "6");
    EXPECT_EQ(sequence.resultText, "00");
    EXPECT_EQ(sequence.resultColour, "green");
    sequence.ShowResult(4);
    EXPECT_EQ(sequence.resultColour, "white");
}

TEST_F(Results, TheWinningBoxBlinksThreeTimesASecondAfterTheBallRests) {
    sequence.ShowResult(7);
    EXPECT_EQ(sequence.blinking, -2);
    clock.advance(1s);
    EXPECT_EQ(sequence.blinking, 7);
    int flashes = sequence.blinkOn ? 1 : 0;
    for (int step = 0; step < 40; ++step) {
        // Counts only changes from off to on, so a flash that spans several 100 ms steps counts
        // once.
        const bool before = sequence.blinkOn;
        clock.advance(100ms);
        flashes += !before && sequence.blinkOn;
    }
    EXPECT_EQ(flashes, 3);
    EXPECT_FALSE(sequence.blinkOn);
}

TEST_F(Results, AWinShowsForFourSeconds) {
    sequence.showWin(17.5F);
    EXPECT_TRUE(sequence.winShown);
    EXPECT_EQ(sequence.winAmount, "17.5");
    EXPECT_EQ(sequence.walletPulses, 1);
    clock.advance(4s);
    EXPECT_FALSE(sequence.winShown);
    // The text outlives the display: after four seconds winShown is false but the amount can still
    // be read.
    EXPECT_EQ(sequence.winText, "17.5");
}

} // namespace
