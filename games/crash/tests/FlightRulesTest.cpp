/*
 * Pins down the rules of the crash game as plain calls with fixed numbers: the multiplier over
 * time, its rounding and text, the reading of a flight record, and the stake buttons. Every check
 * calls a free function and looks only at what it returns, so the tests share no state and can run
 * in any order.
 */
#include "games/crash/FlightRules.h"

#include "tests/support/Testing.h"

namespace {

TEST(Multiplier, RisesInAStraightLineAndStopsAtTheCrash) {
    EXPECT_FLOAT_EQ(multiplierAt(2.5F, 3, 0), 1);
    // Halfway through a three-second flight to 2.5, half of the rise of 1.5 is added to the
    // starting 1, which gives 1.75.
    EXPECT_FLOAT_EQ(multiplierAt(2.5F, 3, 1.5), 1.75F);
    EXPECT_FLOAT_EQ(multiplierAt(2.5F, 3, 3), 2.5F);
    EXPECT_FLOAT_EQ(multiplierAt(2.5F, 3, 9), 2.5F);
    // A flight of no length has no line to climb, so it must give the crash value at once and not
    // divide by zero.
    EXPECT_FLOAT_EQ(multiplierAt(1.7F, 0, 0), 1.7F);
    EXPECT_EQ(multiplierText(multiplierAt(2.5F, 3, 1.5)), "1.75x");
}

TEST(Multiplier, RoundsHalvesToTheEvenHundredth) {
    // 1.125 and 1.375 are exact in binary, so they are true halves: 112.5 goes down to the even
    // 112, and 137.5 up to the even 138.
    EXPECT_FLOAT_EQ(round2(1.125F), 1.12F);
    EXPECT_FLOAT_EQ(round2(1.375F), 1.38F);
    EXPECT_FLOAT_EQ(round2(2.4749F), 2.47F);
    EXPECT_EQ(multiplierText(round2(1.125F)), "1.12x");
}

TEST(FlightRecord, TakesNumbersOrTextsAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<AviatorGameData> flight;
    };
    // A null, a fractional id or a boolean reads as 0, while a missing key or a text that is no
    // number refuses the whole record.
    const Case cases[] = {
        {R"({"time":2.5,"game_id":12,"sec":3})", AviatorGameData{2.5F, 12, 3}},
        {R"({"time":"2.5","game_id":"12","sec":"3.5"})", AviatorGameData{2.5F, 12, 3.5F}},
        {R"({"time":null,"game_id":1.5,"sec":true})", AviatorGameData{0, 0, 0}},
        {R"({"time":2.5,"game_id":12})", std::nullopt},
        {R"({"time":"soon","game_id":12,"sec":3})", std::nullopt},
        {R"({"time":2.5,"game_id":"twelve","sec":3})", std::nullopt},
        {R"(["time",2.5])", std::nullopt},
        // Beyond the largest float: infinite, and a flight that never ends.
        {R"({"time":1e39,"game_id":12,"sec":3})", std::nullopt},
        {R"({"time":2.5,"game_id":12,"sec":"1e40"})", std::nullopt},
        {"Game", std::nullopt},
    };
    for (const Case& item : cases) {
        QString error;
        const auto flight = readFlight(item.text, error);
        ASSERT_EQ(flight.has_value(), item.flight.has_value()) << item.text;
        if (flight) {
            EXPECT_EQ(flight->time, item.flight->time) << item.text;
            EXPECT_EQ(flight->game_id, item.flight->game_id) << item.text;
            EXPECT_EQ(flight->sec, item.flight->sec) << item.text;
        } else {
            EXPECT_FALSE(error.isEmpty()) << item.text;
        }
    }
    QString error;
    // An empty array is valid JSON but not an object, and the exact wording of the error counts.
    EXPECT_FALSE(readFlight("[]", error));
    EXPECT_EQ(error, "Failed to cast data to Dictionary<string, object>");
}

TEST(Stakes, MinusKeepsTheLeastStakeAndOnlyTheSecondPanelTakesItAsTheStep) {
    const StakeRules first{.least = 10, .minusSetsStep = false};
    const StakeRules second{.least = 1000, .minusSetsStep = true};

    EXPECT_EQ(minus(preset(10), first), (Stake{10, 10}));
    EXPECT_EQ(plus(preset(100)), (Stake{200, 100}));
    EXPECT_EQ(minus(plus(preset(100)), first), (Stake{190, 100}));
    // A stake of 5, below both the step and the least stake, yields nothing, whereas 10 above
    // stays at 10.
    EXPECT_EQ(minus({5, 10}, first), std::nullopt);

    // 3000 less 1000 leaves 2000, which also becomes the step, so the next plus reaches 4000 and
    // not 3000.
    const Stake lower = *minus({3000, 1000}, second);
    EXPECT_EQ(lower, (Stake{2000, 2000}));
    EXPECT_EQ(plus(lower), (Stake{4000, 2000}));
    EXPECT_EQ(minus(preset(1000), second), (Stake{1000, 1000}));
}

} // namespace
