/*
 * Checks single rules of a match with the clock moved by hand. The board tests ask `LudoBoard`
 * alone; the others open a match, write token places and die values straight into the engine, then
 * tap and advance the clock, since a roll and a walk take time on it. What the match pays is read
 * from `settlements`, which the engine's `settled` callback fills. A position has to be complete
 * before the roll that uses it.
 */
#include "games/ludo/LudoBoard.h"
#include "games/ludo/tests/LudoFixture.h"

namespace {

TEST(Board, PathsShareTheRingAndEndInTheirOwnLane) {
    // A set drops duplicates, so a path that crossed itself would leave fewer cells here than
    // `pathLength`.
    QSet<QPoint> cells;
    for (int index = 0; index < LudoBoard::pathLength; ++index) {
        const QPoint cell = LudoBoard::cellAt(0, index);
        EXPECT_TRUE(cell.x() >= 0 && cell.x() < 15 && cell.y() >= 0 && cell.y() < 15);
        cells.insert(cell);
        // The first cell has no cell before it, so its step stays null and goes unchecked. The
        // step onto `home` is left out as well.
        const QPoint step = index > 0 ? cell - LudoBoard::cellAt(0, index - 1) : QPoint();
        if (index > 0 && index < LudoBoard::home) // straight on, or across an inner corner
            EXPECT_TRUE(std::abs(step.x()) <= 1 && std::abs(step.y()) <= 1 && !step.isNull()) << index;
    }
    EXPECT_EQ(cells.size(), LudoBoard::pathLength);
    // Place 1 starts 13 cells further round the ring than place 0, and its lane is its own.
    EXPECT_EQ(LudoBoard::cellId(1, 0), LudoBoard::cellId(0, 13));
    EXPECT_EQ(LudoBoard::cellAt(1, 0), LudoBoard::cellAt(0, 13));
    EXPECT_NE(LudoBoard::cellId(1, 51), LudoBoard::cellId(0, 51));
    // The index counts from the place's own start: 0 and 8 are stars for place 2, and 9 is not.
    EXPECT_TRUE(LudoBoard::isStar(2, 0));
    EXPECT_TRUE(LudoBoard::isStar(2, 8));
    EXPECT_FALSE(LudoBoard::isStar(2, 9));
}

using Dice = LudoFixture;

// The generator looks back over `diceNumber`. Ten values without a six make it give a 6 and
// restart the list with that 6 alone. `sixValueCount` stays 0, so a forced six does not count as a
// drawn one.
TEST_F(Dice, TenValuesWithoutASixForceOneAndTenWithOneRepeatTheLast) {
    open({LudoMode::Classic, 2, false, "Asha", 0});
    auto& receiver = engine->receiver;
    receiver.diceNumber = {1, 2, 3, 4, 5, 1, 2, 3, 4, 5};
    receiver.DiceValueGenerate();
    EXPECT_EQ(receiver.userTurnStart.data.diceValue, 6);
    EXPECT_EQ(receiver.sixValueCount, 0);
    EXPECT_EQ(receiver.diceNumber, QList<int>{6});

    // Now one of the ten is a six, and the 4 set below has to survive the call. It is written
    // afresh because the call above left a 6 there.
    receiver.diceNumber = {6, 2, 3, 4, 5, 1, 2, 3, 4, 5};
    receiver.userTurnStart.data.diceValue = 4;
    receiver.DiceValueGenerate();
    EXPECT_EQ(receiver.userTurnStart.data.diceValue, 4);

    // After a drawn six the chain cannot draw another.
    receiver.sixValueCount = 1;
    // Clearing the list before each draw keeps the rule of ten values out of play, so the 200
    // draws test the `sixValueCount` limit alone.
    for (int i = 0; i < 200; ++i) {
        receiver.diceNumber.clear();
        receiver.DiceValueGenerate();
        EXPECT_LT(receiver.userTurnStart.data.diceValue, 6);
    }
}

class Moves : public LudoFixture {
protected:
    /// A "DICE" match of two, paused with seat 0 to move `value`.
    void setUp(int value) {
        open({LudoMode::Dice, 2, false, "Asha", 10});
        // After 5.2 s the opening is over and the engine waits for a roll. Asserting the phase
        // makes a longer opening fail here rather than in the middle of a move.
        clock.advance(5.2s);
        ASSERT_EQ(engine->phase, Phase::Waiting);
        setValue(value);
    }
    // The die value is held twice, in the turn event's data and in the receiver itself. Both are
    // written so that they cannot disagree.
    void setValue(int value) {
        engine->receiver.userTurnStart.data.diceValue = value;
        engine->receiver.diceValue = value;
    }
    CoockieMovementOffline* token(int seat, int index) { return engine->tokensOf(seat)[index]; }
    // The 0.7 s let the roll finish. After it a token can be tapped, or a lone movable one has set
    // off by itself.
    void roll() {
        engine->rollTapped(0);
        clock.advance(0.7s);
    }
};

TEST_F(Moves, LandingAloneOnAnOpponentCapturesItAndMovesTheScores) {
    setUp(3);
    // Seat 1 sits at place 2: its cell 4 is seat 0's cell 30, a plain one.
    ASSERT_EQ(LudoBoard::cellId(2, 4), LudoBoard::cellId(0, 30));
    // Token 0 goes from 27 to 30, the capture cell. The others stand at 41 to 43 and could move 3
    // as well, so the choice is left to the tap.
    for (int i = 0; i < 4; ++i)
        token(0, i)->myLastBoxIndex = i == 0 ? 27 : 40 + i;
    token(1, 1)->myLastBoxIndex = 4;
    roll();
    engine->OnPointerDown(token(0, 0));
    engine->OnPointerDown(token(0, 1)); // a second tap on the same roll does nothing
    clock.advance(3s);
    EXPECT_EQ(token(0, 0)->myLastBoxIndex, 30);
    EXPECT_EQ(token(1, 1)->myLastBoxIndex, 0);
    // Seat 0 gets 3 for the cells walked and 5 for the capture. Seat 1 drops by 4, the index its
    // token had reached.
    EXPECT_EQ(engine->scoreOf(0), 3 + 5);
    EXPECT_EQ(engine->scoreOf(1), -4);
    EXPECT_EQ(token(0, 1)->myLastBoxIndex, 41);
    EXPECT_EQ(engine->placeView(0)->score, 8);
    // A capture earns another turn.
    EXPECT_EQ(engine->currentSeat(), 0);
}

TEST_F(Moves, AStarOrABlockProtects) {
    setUp(4);
    for (int i = 0; i < 4; ++i)
        token(0, i)->myLastBoxIndex = 30 + i;
    token(1, 0)->myLastBoxIndex = 8; // a star of place 2
    token(1, 1)->myLastBoxIndex = 12;
    token(1, 2)->myLastBoxIndex = 12; // a block
    // Turns an index of place 2 into the index at which place 0 crosses the same cell. The two
    // starts lie 26 cells apart, so 8 gives 34 and 12 gives 38. Only 0 to 50 are searched, and -1
    // means no match there.
    auto indexOnPlace0 = [](int placeTwoIndex) {
        for (int index = 0; index < 51; ++index)
            if (LudoBoard::cellId(0, index) == LudoBoard::cellId(2, placeTwoIndex))
                return index;
        return -1;
    };
    // Both tokens stand four cells short, at 30 for the star and 34 for the block. The tapped one
    // lands on 34, the star's cell, and seat 1's token stays. Without a capture the turn passes
    // on.
    token(0, 0)->myLastBoxIndex = indexOnPlace0(8) - 4;
    token(0, 1)->myLastBoxIndex = indexOnPlace0(12) - 4;
    roll();
    engine->OnPointerDown(token(0, 0));
    clock.advance(3s);
    EXPECT_EQ(token(1, 0)->myLastBoxIndex, 8);
    EXPECT_EQ(engine->currentSeat(), 1);
}

TEST_F(Moves, ATokenThatWouldOvershootHomeCannotMove) {
    setUp(4);
    for (int i = 0; i < 4; ++i)
        token(0, i)->myLastBoxIndex = i == 0 ? 52 : 56;
    // Home is index 56, so the token at 52 needs a 4 or less; a 5 would take it to 57. The other
    // three are home already, and with nothing to move the turn passes without a tap.
    setValue(5);
    roll();
    clock.advance(0.5s);
    EXPECT_EQ(token(0, 0)->myLastBoxIndex, 52);
    EXPECT_EQ(engine->currentSeat(), 1);
}

TEST_F(Moves, TheLastTokenHomeWinsThePotOnce) {
    setUp(4);
    for (int i = 0; i < 4; ++i)
        token(0, i)->myLastBoxIndex = i == 0 ? 52 : 56;
    roll(); // a single token to move goes by itself
    clock.advance(3s);
    EXPECT_EQ(engine->phase, Phase::Finished);
    EXPECT_TRUE(engine->resultShown);
    ASSERT_EQ(settlements.size(), 1);
    // Two seats at a fee of 10 make the pot of 20.
    EXPECT_EQ(settlements.first(), std::make_pair(QString("win"), 20));
    EXPECT_EQ(engine->results.value().value(0).toMap()["score"], 4);
    // The clock running out afterwards ends nothing again.
    clock.advance(400s);
    EXPECT_EQ(settlements.size(), 1);
}

TEST_F(Moves, AThreeWayTieGoesToTheSingleFurthestTokenElseItIsATie) {
    for (const bool thirdLeads : {true, false}) {
        // The second round needs an engine that has not settled yet. The callback belongs to the
        // engine, so it is set again before `open`.
        engine = std::make_unique<LudoNumberGsNewOffline>();
        engine->settled = [this](const QString& winType, int chips) { settlements += {winType, chips}; };
        settlements.clear();
        open({LudoMode::Dice, 4, false, "Asha", 10});
        clock.advance(5.2s);
        for (int seat = 0; seat < 4; ++seat) {
            // Seats 0 to 2 share the top score of 30, and seat 3 is out of the running with 1.
            // With every token on 10 nothing separates the three; one token on 20 decides for seat
            // 2.
            engine->placeView(seat)->score = seat == 3 ? 1 : 30;
            for (auto* token : engine->tokensOf(seat))
                token->myLastBoxIndex = 10;
        }
        engine->tokensOf(2)[3]->myLastBoxIndex = thirdLeads ? 20 : 10;
        engine->CheckWinner();
        clock.advance(26s);
        EXPECT_EQ(engine->winnerId, thirdLeads ? 2 : -1);
        EXPECT_EQ(engine->isTie, !thirdLeads);
        ASSERT_EQ(settlements.size(), 1);
        EXPECT_EQ(settlements.first().first, thirdLeads ? "loss" : "tie");
        // Seat 0 gets nothing for a loss. A tie gives it 10, its own fee, which is the pot of 40
        // over all four seats and not over the three that tied.
        EXPECT_EQ(settlements.first().second, thirdLeads ? 0 : 10);
    }
}

TEST_F(Moves, TheTurnRingTicksAtThreeTenthsAndForcesNothingWhenEmpty) {
    QStringList effects;
    QObject::connect(engine.get(), &LudoNumberGsNewOffline::played,
                     [&](const QString& effect) { effects += effect; });
    open({LudoMode::Classic, 4, false, "Asha", 10});
    // One name list per bot seat.
    EXPECT_TRUE(SocketNumberEventReceiverOffline::player1Names.contains(engine->placeView(1)->userName));
    EXPECT_TRUE(SocketNumberEventReceiverOffline::player2Names.contains(engine->placeView(2)->userName));
    EXPECT_TRUE(SocketNumberEventReceiverOffline::player3Names.contains(engine->placeView(3)->userName));
    clock.advance(5.1s);
    ASSERT_TRUE(engine->placeView(0)->ringShown);
    // Sounds of the opening are dropped, so a tick found below belongs to this ring.
    effects.clear();
    // Silence at 6.8 s and a tick by 7.1 s place the first tick where about 3 of the ring's 10 s
    // are left. At 10.1 s the ring is gone, yet the die is still enabled: running out does not
    // roll for the player.
    clock.advance(6.8s);
    EXPECT_FALSE(effects.contains("tick"));
    clock.advance(0.3s);
    EXPECT_TRUE(effects.contains("tick"));
    clock.advance(3s);
    EXPECT_FALSE(engine->placeView(0)->ringShown);
    EXPECT_EQ(engine->phase, Phase::Waiting);
    EXPECT_TRUE(engine->placeView(0)->dieEnabled);
}

TEST_F(Moves, NumberModeDealsTwentyThreeValuesAndEndsAfterTheLastSeat) {
    open({LudoMode::Number, 2, false, "Asha", 10});
    // The list of values and the count of moves left both start at 24, and the turn counter stands
    // at 23 once the match is played out.
    EXPECT_EQ(engine->numbers.value().size(), 24);
    EXPECT_EQ(engine->movesLeft, 24);
    playOut();
    EXPECT_TRUE(engine->resultShown);
    EXPECT_EQ(engine->receiver.userTurnCount, 23);
    EXPECT_TRUE(log.has("WINNER"));
}

} // namespace
