/*
 * Plays two series at the pool rummy table against a scripted computer, one until the player is
 * out and one until the player wins. Each test queues its deals at the sandbox before sitting
 * down, so that even the first deal finds its script; later games take the next one in order. Play
 * then alternates between turns, results and new deals. The events checked add up over the whole
 * test.
 */
#include "tests/journeys/rummy/RummyJourney.h"

namespace {

struct PoolRummy : RummyJourney {
    // `beforeTheDeal` runs once the table is on screen but before the wait for the 13 cards, while
    // no round has points to show.
    void sitDown(const std::function<void()>& beforeTheDeal = {}) {
        launchInto("Join_Table(Pool).trelo");
        waitForItem("play0");
        picture("list");
        tap("play0");
        waitForScene("Pool_Rummy.trelo");
        if (beforeTheDeal)
            beforeTheDeal();
        waitForDeal();
    }
};

TEST_F(PoolRummy, APlayerAbove100IsOutOfTheSeries) {
    // Twice the computer declares on its first turn and the player's hand counts 80.
    for (int game = 0; game < 2; ++game)
        script("rummy_pool", scattered, nearlyDone, {"rp3", "bpj"}, "rs3", "bl9", 1);
    sitDown([&] {
        tap("pointsButton");
        waitForToast("Please play atleast one round to see the points");
        EXPECT_FALSE(table()->pointsShown);
    });
    const auto join = sent("/rummy_pool", "get-table").first();
    EXPECT_EQ(join.keys, (QStringList{"user_id", "token", "no_of_players", "boot_value", "Id"}));
    EXPECT_EQ(join.args[0].toObject()["Id"].toString(), "11");
    EXPECT_EQ(sandbox.wallet(player), "990.00") << "the entry fee";

    // The player draws rp3 and throws it back, so the hand still counts 80 and bpj is next on the
    // deck to complete the computer's run of spades. One loss stays under 100 and a new game
    // follows; the second makes 160.
    for (int game = 1; game <= 2; ++game) {
        drawFromDeck();
        dragCard("rp3", "Discard_Area");
        waitForItem("declareBackButton", 30s);
        tap("declareBackButton");
        waitForResult();
        EXPECT_EQ(textOf("resultScore0"), "80");
        if (game == 1) {
            waitForText("New game starts in 12!");
            picture("first game");
            waitForNextGame();
            waitForDeal();
        }
    }
    waitForText("Better Luck Next Time!! You Exceeded 100 points");
    EXPECT_TRUE(table()->closing);
    picture("eliminated");
    // Thirty seconds outlast the 12 that the first result counted down, so a running countdown
    // would have closed this result.
    advance(30s);
    EXPECT_TRUE(table()->resultShown) << "no countdown runs";
    EXPECT_TRUE(sent("/rummy_pool", "start-game").size() == 1);

    table()->closeResult();
    tap("pointsButton");
    waitFor("the points", [&] { return table()->pointsShown.value(); });
    advance(0.5s);
    EXPECT_EQ(table()->pointsRows.size(), 2);
    EXPECT_EQ(table()->pointsRows[0].cells.first(), " ( + 80)");
    EXPECT_EQ(table()->pointsHeader.value().first(), "Player 1\n" + player.name);
    picture("points table");
}

TEST_F(PoolRummy, AFinishThatIsNoDeclarationGoesOnAsADiscardAndTheLastPlayerWins) {
    const QStringList sets{"rp2", "bl2", "rs2", "rp5", "bl5", "rs5", "rp8",
                           "bl8", "rs8", "rpk", "blk", "rsk", "bpk"};
    script("rummy_pool", sets, scattered, {"bp9"});
    script("rummy_pool", nearlyDone, scattered, {"bpj"});
    script("rummy_pool", nearlyDone, scattered, {"bpj"});
    sitDown();

    // Six groups are the most.
    for (const char* code : {"rp2", "bl2", "rs2"})
        tap(card(code));
    tap("groupButton");
    for (const char* code : {"rp5", "bl5", "rs5"})
        tap(card(code));
    tap("groupButton");
    for (const char* code : {"rp8", "bl8", "rs8"})
        tap(card(code));
    // Grouping the twos and the fives has brought the hand to six groups, so the eights would make
    // a seventh.
    tap("groupButton");
    advance(0.2s);
    EXPECT_EQ(textOf("warning"), "You already have 6 groups");
    picture("six groups");
    for (const char* code : {"rpk", "blk", "rsk"})
        dragOnto(code, "bpk");
    for (const char* code : {"bl8", "rs8"})
        dragOnto(code, "rp8");
    // Groups emptied by the drags are gone, which leaves twos, fives, eights and kings: 3 + 3 + 3
    // + 4 = 13 cards. Four sets contain no run, so finishing is no valid declaration.
    EXPECT_EQ(hand()->groupLabels.size(), 4);
    drawFromDeck();
    dragCard("bp9", "FinishDesk");
    waitFor("the question", [&] { return hand()->finishAsked.value(); });
    tap("finishYes");
    traffic.settle();
    waitForToast("Cannot accept wrong declare");
    EXPECT_EQ(sent("/rummy_pool", "drop-card").size(), 1);
    EXPECT_TRUE(sent("/rummy_pool", "declare").isEmpty());
    EXPECT_TRUE(sent("/rummy_pool", "wrong-delclare").isEmpty());
    EXPECT_EQ(handCount(), 13);
    picture("no declaration");

    // The computer plays on; the game goes on until the player declares, twice.
    for (int game = 1; game <= 2; ++game) {
        if (game == 1) {
            // The first game still runs: the player drops to end it cheaply.
            waitForTurn();
            tap("dropButton");
            traffic.settle();
            EXPECT_EQ(sent("/rummy_pool", "pack-game").size(), 1) << "the pool table does not ask";
            waitForResult();
            waitForNextGame();
        }
        waitForDeal();
        declareNearlyDone();
        EXPECT_EQ(sent("/rummy_pool", "declare").size(), game);
        waitForResult();
        if (game == 1)
            waitForNextGame();
    }
    // The computer lost both declared games with the scattered hand, 80 points each time, and its
    // 160 puts it out.
    waitForText("Congratulations!! You Won the Game");
    picture("won");
}

} // namespace
