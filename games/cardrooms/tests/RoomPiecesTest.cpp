/*
 * Checks the pieces that the rooms share, without a room or a server. Chip choice, verdicts, the
 * timer share and the history strip are called with plain values and compared with expected ones.
 * The coin tests install a manual clock and step it to chosen moments of a settlement, reading
 * from the coin rows where each coin is heading.
 */
#include "engine/Random.h"
#include "games/cardrooms/room/CoinLayer.h"
#include "games/cardrooms/room/GameBetUtil.h"
#include "games/cardrooms/room/HistoryStrip.h"
#include "games/cardrooms/room/TimerShare.h"
#include "games/cardrooms/room/Verdict.h"
#include "tests/support/ManualClock.h"
#include "tests/support/Testing.h"

namespace {

using testing::ElementsAre;

// Indexes into this list are the chip numbers used by `chosen`, `selected` and `enabled` below.
const QList<int> rack{10, 50, 100, 500, 1000};

struct ChipCase {
    double wallet;
    bool open;
    int chosen;
    QList<bool> enabled;
    int selected;
    QString betAmount;
};

TEST(GameBetUtil, AWalletDecidesWhichChipsAreLiveAndWhichStaysChosen) {
    const QList<bool> none(5, false);
    const QList<ChipCase> cases{
        // Closed: nothing is live, and the stake stays as it was.
        {5000, false, 2, none, 2, "100"},
        // A wallet of exactly a chip's value keeps that chip.
        {100, true, 2, {true, true, true, false, false}, 2, "100"},
        // A chosen chip that the wallet no longer covers gives way to the highest one that it does.
        {80, true, 4, {true, true, false, false, false}, 1, "50"},
        // Below the smallest chip the first one stays chosen and live but stakes nothing.
        {5, true, 3, {true, false, false, false, false}, 0, "0"},
    };
    for (const ChipCase& test : cases) {
        // The amount before the call is chosen to differ from a wrong answer: an open case starts
        // at 0 and must work out its stake, while the closed one starts at 100 and must keep it.
        const ChipState before{QList<bool>(5, true), test.chosen, test.open ? "0" : "100"};
        const ChipState after =
            GameBetUtil::UpdateButtonInteractability(rack, test.wallet, test.open, before);
        EXPECT_EQ(after.enabled, test.enabled) << test.wallet;
        EXPECT_EQ(after.selected, test.selected) << test.wallet;
        EXPECT_EQ(after.betAmount, test.betAmount) << test.wallet;
    }
}

TEST(GameBetUtil, BelowTenTheSmallestChipStakesNothingEvenWhenItIsAffordable) {
    const QList<int> small{5, 50};
    // A wallet of 8 covers the chip of 5, which stays live, yet the stake drops from 5 to 0
    // because the wallet is under ten.
    const ChipState after = GameBetUtil::UpdateButtonInteractability(small, 8, true, {{true, true}, 0, "5"});
    EXPECT_EQ(after.enabled, (QList<bool>{true, false}));
    EXPECT_EQ(after.betAmount, "0");
}

TEST(GameBetUtil, AWalletThatIsNoNumberChangesNothing) {
    const ChipState before{{true, false, false, false, false}, 0, "10"};
    // An empty optional stands for a wallet that could not be read. The state comes back as it was
    // even though betting is open.
    const ChipState after = GameBetUtil::UpdateButtonInteractability(rack, std::nullopt, true, before);
    EXPECT_EQ(after.enabled, before.enabled);
    EXPECT_EQ(after.betAmount, "10");
}

TEST(Settlement, ThinningTakesEverySecondCoinOfTheFirstHalf) {
    // The half is rounded down: 10 coins give indexes 0 to 4 and every second one is taken, 4
    // coins give 0 and 1, and a single coin gives none.
    EXPECT_THAT(CoinLayer::thinned(10), ElementsAre(0, 2, 4));
    EXPECT_THAT(CoinLayer::thinned(1), testing::IsEmpty());
    EXPECT_THAT(CoinLayer::thinned(4), ElementsAre(0));
}

struct Payout : testing::Test {
    // Members are built from the top and destroyed from the bottom, so the clock exists before it
    // is installed and outlives the subscription and the coins.
    ManualClock clock;
    Subscription installed = Clock::install(clock, clock);
    Random random{3};
    CoinLayer coins;

    /// How many coins head for the player's seat when the hand-out begins.
    int toPlayer(bool staked, bool won) {
        // One test calls this several times, so each call starts from an empty table.
        coins.clear();
        for (int i = 0; i < 15; ++i)
            coins.throwCoin(10, {Place::Seat, i % 6}, {Place::Area, i % 2});
        Routine settling(coins.MoveAllCoinsIntoTop(
            {.winningArea = 1, .playerStaked = staked, .playerWon = [won] { return won; }, .seats = 6}));
        // At 1.25 s the coins are on their way out; a second later none may be left. The count
        // checks `live` because rows also hold the slots of gone coins.
        clock.advance(1.25s);
        int count = 0;
        for (const CoinRow& coin : coins.rows)
            count += coin.live && coin.toKind == Place::Own;
        clock.advance(1s);
        EXPECT_TRUE(coins.live().isEmpty());
        return count;
    }
};

TEST_F(Payout, ThePlayerGetsAtMostTenCoinsAndOnlyForAStakeThatWon) {
    // Thinning takes coins 0, 2, 4 and 6 of the 15 and leaves 11, so the 10 comes from the cap.
    EXPECT_EQ(toPlayer(true, true), 10);
    EXPECT_EQ(toPlayer(false, true), 0);
    EXPECT_EQ(toPlayer(true, false), 0);
}

TEST_F(Payout, TheCoinsGatherThenLandOnTheWinningArea) {
    coins.throwCoin(50, {Place::Own}, {Place::Area, 0});
    coins.throwCoin(50, {Place::Crowd}, {Place::Area, 0});
    Routine settling(coins.MoveAllCoinsIntoTop({.winningArea = 1, .playerWon = [] { return false; }}));
    // Two coins have become one before the clock moves: thinning happens as the settlement starts,
    // and it takes index 0 of two.
    EXPECT_EQ(coins.live().size(), 1);
    EXPECT_EQ(coins.rows[coins.live().first()].toKind, Place::Collect);
    clock.advance(0.65s);
    EXPECT_EQ(coins.rows[coins.live().first()].toKind, Place::Area);
    EXPECT_EQ(coins.rows[coins.live().first()].toIndex, 1);
}

TEST_F(Payout, WithoutAWinningAreaTheCoinsGoFromTheCollectionPointToTheSeats) {
    for (int i = 0; i < 3; ++i)
        coins.throwCoin(10, {Place::Crowd}, {Place::Area, 0});
    // With -1 the stop on a winning area is skipped, so at 0.65 s the coins already head for the
    // player. Thinning is off, as it would take one of the three, and three is under the cap of
    // ten.
    Routine settling(coins.MoveAllCoinsIntoTop({.winningArea = -1,
                                                .playerStaked = true,
                                                .playerWon = [] { return true; },
                                                .seats = 6,
                                                .thin = false}));
    clock.advance(0.65s);
    ASSERT_EQ(coins.live().size(), 3);
    for (const int id : coins.live())
        EXPECT_EQ(coins.rows[id].toKind, Place::Own);
}

TEST(CoinPool, AGoneCoinsItemIsReusedByTheNextThrow) {
    ManualClock clock;
    Subscription installed = Clock::install(clock, clock);
    Random random{1};
    CoinLayer coins;
    const int first = coins.throwCoin(10, {Place::Own}, {Place::Area, 0});
    coins.throwCoin(10, {Place::Own}, {Place::Area, 0});
    coins.remove(first);
    // An id is a slot, not a lasting name: once its coin is removed, the same id can mean a
    // different coin.
    EXPECT_EQ(coins.throwCoin(100, {Place::Crowd}, {Place::Area, 1}), first);
    EXPECT_EQ(coins.rows.size(), 2);
}

struct VerdictCase {
    int code;
    float win, diff;
    Verdict::Settled settled;
    Verdict::Kind kind;
    QString toast;
};

TEST(Verdict, EachRoomReadsAResultByItsOwnRule) {
    using enum Verdict::Settled;
    // Code 103 is the one that depends on the room: with 12.5 paid it is a win under
    // LostUnlessPaid but a loss of 7.5 under AlwaysLost. Codes 101 and 500 give no verdict, even
    // when a win amount is present.
    const QList<VerdictCase> cases{
        {102, 40, 0, LostUnlessPaid, Verdict::Won, "congratulation!! You Won 40"},
        {103, 12.5, 7.5, LostUnlessPaid, Verdict::Won, "congratulation!! You Won 12.5"},
        {103, 0, 50, LostUnlessPaid, Verdict::Lost, "Better Luck Next Time, You Lost 50"},
        {103, 12.5, 7.5, AlwaysLost, Verdict::Lost, "Better Luck Next Time, You Lost 7.5"},
        {101, 0, 0, LostUnlessPaid, Verdict::Nothing, ""},
        {500, 10, 0, LostUnlessPaid, Verdict::Nothing, ""},
    };
    for (const VerdictCase& test : cases) {
        RoomBetResult result;
        result.code = test.code;
        result.win_amount = test.win;
        result.diff_amount = test.diff;
        const Verdict verdict = Verdict::of(result, test.settled);
        EXPECT_EQ(verdict.kind, test.kind) << test.code;
        EXPECT_EQ(verdict.toast, test.toast) << test.code;
    }
}

} // namespace

namespace {

TEST(TimerShare, EmptiesAgainstTheLongestCountSeenAndReadsNonsenseAsZero) {
    TimerShare ring;
    // The calls build on each other. 20 sets the longest count, so 5 gives 5/20; 30 then replaces
    // it, so 15 gives 15/30. The text in between reads as 0 and leaves the longest count alone.
    EXPECT_EQ(ring.of("20"), 1.0);
    EXPECT_EQ(ring.of("5"), 0.25);
    EXPECT_EQ(ring.of("soon"), 0.0);
    EXPECT_EQ(ring.of("30"), 1.0);
    EXPECT_EQ(ring.of("15"), 0.5);
}

} // namespace

namespace {

// An empty result tells the strip that the code is unknown.
std::optional<HistoryRow> sideOf(const QString& code) {
    if (code == "0")
        return HistoryRow{"A", "blue"};
    if (code == "1")
        return HistoryRow{"B", "red"};
    return std::nullopt;
}

QStringList textsOf(const HistoryStrip& strip) {
    QStringList texts;
    // An empty kind marks a slot that has never shown a round, which a dash keeps apart from a
    // real text.
    for (const HistoryRow& row : strip.rows)
        texts += row.kind.isEmpty() ? "-" : row.text;
    return texts;
}

TEST(HistoryStrip, AnUnknownCodeLeavesItsSlotAsItWasAndTheLaterRoundsInTheirPlaces) {
    HistoryStrip strip;
    strip.show({"0", "x", "1"}, sideOf);
    EXPECT_THAT(textsOf(strip), ElementsAre("A", "-", "B")) << "a slot that never showed a round stays empty";
    strip.show({"1", "0", "x", "1", "7"}, sideOf);
    // The x in the third slot keeps the B of the first call, while the 7 falls in a fifth slot
    // that had nothing to keep.
    EXPECT_THAT(textsOf(strip), ElementsAre("B", "A", "B", "B", "-"));

    QStringList many(20, "0");
    // This is the first index past the shown rounds, so a strip that ran one too long would show a
    // B. It must stay below the list's 20 entries.
    many[HistoryStrip::shownRounds] = "1";
    strip.show(many, sideOf);
    EXPECT_EQ(strip.rows.size(), HistoryStrip::shownRounds);
    EXPECT_THAT(textsOf(strip), testing::Each("A"));
}

} // namespace
