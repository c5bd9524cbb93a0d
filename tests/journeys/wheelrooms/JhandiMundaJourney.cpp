/*
 * Plays rolls of six dice with the faces fixed in the sandbox as a list of numbers, and follows
 * the stakes on the symbols to the wallet. What a symbol pays depends on how many dice show it.
 * The tests cover a win and a loss, a refused bet, and a roll that is too short and has a number
 * that is no face.
 */
#include "tests/driver/Journey.h"

namespace {

struct JhandiMunda : Journey {
    void SetUp() override {
        launchInto("JhandiMunda.trelo", 1000);
        waitForOpenRound();
    }

    void waitForOpenRound() {
        // The chips that the wallet covers stay live in this room; the round says when it takes bets.
        waitFor("an open round", [&] { return textOf("roundState") == "Place your bets"; });
    }

    QString shownWallet() { return textOf("ownPlateAmount"); }
};

TEST_F(JhandiMunda, AWonAndThenALostRollLandOnTheServersSymbolsAndLeaveTheLedgersWallet) {
    picture("open round");
    sandbox.nextOutcome("jhandi_munda", "1,3,1,5,1,6");
    tap("chip100");
    tap("heart");
    tap("chip50");
    tap("spade");
    waitFor("both bets", [&] { return textOf("heartOwn") == "100" && textOf("spadeOwn") == "50"; });
    picture("bets on Heart and Spade");
    const auto bets = sandbox.calls("api/JhandiMunda/place_bet");
    // Guards the access to the first bet below.
    ASSERT_EQ(bets.size(), 2);
    EXPECT_THAT(bets[0].fieldNames(), testing::ElementsAre("user_id", "token", "game_id", "bet", "amount"));
    EXPECT_EQ(bets[0].field("bet"), "1");

    waitForText("STOP BET");
    waitFor("the landing", [&] { return find("heart") && find("heart")->property("lit").toBool(); });
    // The dice count from 0 in the order of the list, so die2 shows the third number, 1, and die1
    // the second, 3.
    EXPECT_EQ(find("die2")->property("face").toInt(), 1);
    EXPECT_EQ(find("die1")->property("face").toInt(), 3);
    picture("three hearts");
    // Three hearts pay four times the stake; the spade lost.
    EXPECT_EQ(waitForToast("congratulation!! You Won "), "congratulation!! You Won 400");
    waitFor("the wallet", [&] { return shownWallet() == sandbox.wallet(player); });
    // 1000 - 150 staked + 400 = 1250.
    EXPECT_EQ(sandbox.wallet(player), "1250.00");

    waitForOpenRound();
    // Only the 6 comes twice here, and the club loses: a symbol shown by a single die does not
    // pay.
    sandbox.nextOutcome("jhandi_munda", "2,3,4,5,6,6");
    tap("chip10");
    tap("club");
    EXPECT_EQ(waitForToast("Better Luck"), "Better Luck Next Time, You Lost 10");
    waitFor("the wallet", [&] { return shownWallet() == sandbox.wallet(player); });
    EXPECT_EQ(sandbox.wallet(player), "1240.00");
    picture("lost");
}

TEST_F(JhandiMunda, ARefusalShowsTheServersWordAndNoStake) {
    sandbox.refuse("api/JhandiMunda/place_bet", 406, "Betting is closed");
    tap("chip50");
    tap("flag");
    waitForToast("Betting is closed");
    advance(0.5s);
    EXPECT_EQ(textOf("flagOwn"), "0");
    EXPECT_EQ(sandbox.wallet(player), "1000.00");
}

TEST_F(JhandiMunda, AStrangeRollIsSettledAndTheNextRollPlaysAsUsual) {
    // Two numbers in place of six, one of them 9. The round must still end, with the stake lost.
    sandbox.nextOutcome("jhandi_munda", "1,9");
    tap("chip10");
    tap("face");
    waitFor("the bet", [&] { return textOf("faceOwn") == "10"; });
    EXPECT_EQ(waitForToast("Better Luck"), "Better Luck Next Time, You Lost 10");
    waitFor("the wallet", [&] { return shownWallet() == sandbox.wallet(player); });

    waitForOpenRound();
    sandbox.nextOutcome("jhandi_munda", "5,5,1,2,3,4");
    tap("face");
    // Two dice with the same face pay three times the stake. The chip of 10 is still chosen and
    // the strange roll left 990, so the wallet ends at 990 - 10 + 30 = 1010.
    EXPECT_EQ(waitForToast("congratulation!! You Won "), "congratulation!! You Won 30");
    waitFor("the wallet", [&] { return shownWallet() == sandbox.wallet(player); });
    EXPECT_EQ(sandbox.wallet(player), "1010.00");
}

} // namespace
