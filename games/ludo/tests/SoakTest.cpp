/*
 * Plays whole matches on a simulated clock and checks what must hold whatever the dice do. A turn
 * of the inner loop lets the player act, inspects the tokens and steps the clock, until nothing is
 * left to run. The end state and the single settlement are checked after that.
 */
#include "games/ludo/LudoBoard.h"
#include "games/ludo/tests/LudoFixture.h"

namespace {

struct Case {
    LudoMode mode;
    int players;
    bool passAndPlay;
};

class Soak : public LudoFixture, public testing::WithParamInterface<Case> {};

// Thousands of seeded matches: each ends, settles once, and keeps every token on its path.
TEST_P(Soak, EveryMatchEndsAndSettlesOnce) {
    const Case setup = GetParam();
    const int matches = setup.passAndPlay ? 100 : 250;
    const int lowest = setup.mode == LudoMode::Classic ? LudoBoard::yard : 0;
    for (int match = 0; match < matches; ++match) {
        // The seed depends only on mode, seats and match number, so a failing match can be
        // replayed: match 7 with two seats adds 207 to a thousand times the mode.
        random.seed(quint32(1000 * int(setup.mode) + 100 * setup.players + match));
        settlements.clear();
        engine = std::make_unique<LudoNumberGsNewOffline>();
        engine->settled = [this](const QString& winType, int chips) { settlements += {winType, chips}; };
        open({setup.mode, setup.players, setup.passAndPlay, "Asha", 10});

        const Seconds begun = clock.now();
        bool offPath = false;
        // The 8 hours are time on the simulated clock. They stop a match that keeps scheduling
        // work without ending, which the phase check then reports as stuck.
        while (clock.now() - begun < 8h) {
            act();
            // Tokens without a seat are passed over. The flag is sticky, so a token that strays
            // and comes back still fails the match.
            for (auto* token : engine->allTokens())
                offPath |= token->seatIndex >= 0 &&
                           (token->myLastBoxIndex < lowest || token->myLastBoxIndex > LudoBoard::home);
            if (!clock.step())
                break;
        }
        ASSERT_FALSE(offPath) << "match " << match;
        ASSERT_EQ(engine->phase, Phase::Finished) << "match " << match << " stuck";
        ASSERT_TRUE(engine->resultShown) << "match " << match;
        ASSERT_EQ(settlements.size(), 1) << "match " << match;
        // Pass and play has no pot, so any result pays 0 there. Otherwise four seats make 40: a
        // win pays 40, a tie 10 and a loss 0.
        const int pot = setup.passAndPlay ? 0 : 10 * setup.players;
        const auto [winType, chips] = settlements.first();
        EXPECT_EQ(chips, winType == "win" ? pot : winType == "tie" ? pot / setup.players : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(AllModes, Soak,
                         testing::Values(Case{LudoMode::Classic, 2, false}, Case{LudoMode::Classic, 4, false},
                                         Case{LudoMode::Dice, 2, false}, Case{LudoMode::Dice, 4, false},
                                         Case{LudoMode::Number, 2, false}, Case{LudoMode::Number, 4, false},
                                         Case{LudoMode::Classic, 4, true}, Case{LudoMode::Number, 2, true}));

} // namespace
