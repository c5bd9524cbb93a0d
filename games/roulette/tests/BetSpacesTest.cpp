/*
 * Checks the table of bet spaces against three things that must agree with it: the codes sent to
 * the server, the wheel with its pocket texts, and the places on the felt. A small hand-written
 * list pins names, codes and numbers, and loops over all spaces then check the rules that hold for
 * each code. The felt tests use the same spaces, so a wrong number in a split or corner also shows
 * up as boxes that don't touch. The last test covers only how a stake is divided into chips.
 */
#include "games/roulette/BetSpaces.h"

#include "games/roulette/FeltBets.h"
#include "games/roulette/FeltLayout.h"
#include "tests/support/Testing.h"

namespace {

using namespace roulette;
using testing::ElementsAre;
using testing::ElementsAreArray;

// One expected space. `numbers` holds pockets, where 00 is 37, while `code` is what a bet sends,
// where 00 is -1 and 37 is the first dozen.
struct Case {
    const char* name;
    int code;
    BetType type;
    QList<int> numbers;
};

// At least one space of every kind and every edge of the table: the zeros, the corners of the grid, the
// first and last of each run of codes.
const Case cases[] = {
    {"high00", -1, BetType::Straight, {37}},
    {"high0", 0, BetType::Straight, {0}},
    {"high7", 7, BetType::Straight, {7}},
    {"high36", 36, BetType::Straight, {36}},
    {"1st 12", 37, BetType::Dozen, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    {"3rd 12", 39, BetType::Dozen, {25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36}},
    {"1to18", 40, BetType::Low, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {"19to36", 41, BetType::High, {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36}},
    {"even", 42, BetType::Even, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36}},
    {"odd", 43, BetType::Odd, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35}},
    {"red", 44, BetType::Red, {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36}},
    {"black", 45, BetType::Black, {2, 4, 6, 8, 10, 11, 13, 15, 17, 20, 22, 24, 26, 28, 29, 31, 33, 35}},
    {"2to1row1", 46, BetType::Row, {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34}},
    {"2to1row3", 48, BetType::Row, {3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36}},
    {"1and2", 49, BetType::Split, {1, 2}},
    {"2and3", 50, BetType::Split, {2, 3}},
    {"35and36", 72, BetType::Split, {35, 36}},
    {"0and1", 73, BetType::Split, {0, 1}},
    {"0and3", 75, BetType::Split, {0, 3}},
    {"1and4", 76, BetType::Split, {1, 4}},
    {"33and36", 108, BetType::Split, {33, 36}},
    {"01and2", 109, BetType::Street, {0, 1, 2}},
    {"02and3", 110, BetType::Street, {0, 2, 3}},
    {"124n5", 111, BetType::Corner, {1, 2, 4, 5}},
    {"8911n12", 116, BetType::Corner, {8, 9, 11, 12}},
    {"10to14", 117, BetType::Corner, {10, 11, 13, 14}},
    {"32to36", 132, BetType::Corner, {32, 33, 35, 36}},
};

TEST(RouletteSpaces, EachNameSendsItsCodeAndCoversItsNumbers) {
    for (const Case& expected : cases) {
        EXPECT_EQ(betCode(expected.name), expected.code) << expected.name;
        const SpaceRule* space = spaceOf(expected.code);
        ASSERT_NE(space, nullptr) << expected.code;
        EXPECT_EQ(space->name, expected.name);
        EXPECT_EQ(space->type, expected.type) << expected.name;
        EXPECT_EQ(space->numbers, expected.numbers) << expected.name;
    }
}

TEST(RouletteSpaces, All134CodesHaveOneSpaceAndEveryNameComesBackToItsCode) {
    ASSERT_EQ(spaces().size(), 134);
    // Fewer pairs than codes, so betCode has to recognise the names of at least 37 codes without
    // this map.
    ASSERT_EQ(betMappings().size(), 97);
    EXPECT_EQ(betMappings().first(), (std::pair<QString, int>("00", -1)));
    EXPECT_EQ(betMappings().last(), (std::pair<QString, int>("32to36", 132)));
    QSet<QString> names;
    for (int code = -1; code <= 132; ++code) {
        const SpaceRule* space = spaceOf(code);
        ASSERT_NE(space, nullptr);
        EXPECT_EQ(space->code, code);
        EXPECT_EQ(betCode(space->name), code) << space->name;
        names.insert(space->name);
        // Every space pays on at least one pocket, and a split, street or corner on neighbours only.
        EXPECT_FALSE(space->numbers.isEmpty());
    }
    // A name used twice would leave the set smaller than 134.
    EXPECT_EQ(names.size(), 134);
    // The map's own name of 00 still sends -1.
    EXPECT_EQ(betCode("00"), -1);
}

TEST(RouletteSpaces, ANameThatIsNoSpacePlacesNoBet) {
    for (const char* name : {"", "high", "high37", "lucky", "row", "2to1row4"})
        EXPECT_EQ(betCode(name), std::nullopt) << name;
    EXPECT_EQ(spaceOf(-2), nullptr);
    EXPECT_EQ(spaceOf(133), nullptr);
}

TEST(RouletteSpaces, WinningTextsAndTheWheel) {
    EXPECT_EQ(pocketOf("-1"), doubleZero);
    EXPECT_EQ(pocketOf("0"), 0);
    EXPECT_EQ(pocketOf("36"), 36);
    // "37" is refused although 37 is the pocket of 00: as a winning text 00 is "-1".
    for (const char* text : {"", "37", "-2", "red", "1.5"})
        EXPECT_EQ(pocketOf(text), std::nullopt) << text;
    EXPECT_EQ(pocketText(doubleZero), "00");
    EXPECT_EQ(pocketText(0), "0");

    // Each pocket once, 00 first and 0 opposite it.
    QList<int> pockets(wheelOrder().begin(), wheelOrder().end());
    EXPECT_EQ(pockets.first(), doubleZero);
    // 19 is half of 38, so 0 is half a turn away from 00.
    EXPECT_EQ(pockets.indexOf(0), 19);
    std::ranges::sort(pockets);
    QList<int> all(38);
    std::iota(all.begin(), all.end(), 0);
    // Equal only if no pocket is missing or doubled, since the sorted list must be 0 to 37.
    EXPECT_EQ(pockets, all);
}

TEST(RouletteFelt, EverySpaceIsHitWhereItsChipStandsAndLargeEnoughForAFinger) {
    for (const SpaceRule& space : spaces()) {
        // A chip such as that of 0and2 stands on the line between two boxes, so the hit test must
        // find the split there and neither box.
        EXPECT_EQ(felt::spaceAt(felt::chipPlace(space.code)), space.code) << space.name;
        const QRectF zone = felt::zoneOf(space.code);
        EXPECT_GE(std::min(zone.width(), zone.height()), 34) << space.name;
    }
    EXPECT_EQ(felt::spaceAt({-10, 10}), std::nullopt);
    EXPECT_EQ(felt::spaceAt({felt::width + 1, 10}), std::nullopt);
}

TEST(RouletteSpaces, EverySplitStreetAndCornerJoinsNumbersThatTouchOnTheFelt) {
    QMap<BetType, int> kinds;
    for (const SpaceRule& space : spaces()) {
        ++kinds[space.type];
        QRectF united;
        for (const int number : space.numbers)
            united = united.united(felt::cellOf(number));
        switch (space.type) {
        case BetType::Split: {
            // Two boxes that share a whole side.
            const QRectF first = felt::cellOf(space.numbers.first());
            const QRectF second = felt::cellOf(space.numbers.last());
            // The first box grown by 1 on each side overlaps a true neighbour in a strip 1 thick
            // and about a side long. Boxes that meet only at a corner would give a 1 by 1 overlap,
            // and boxes further apart none, so both fail the length check.
            const QRectF touching = first.adjusted(-1, -1, 1, 1).intersected(second);
            EXPECT_TRUE(touching.width() <= 1 || touching.height() <= 1) << space.name;
            EXPECT_GE(std::max(touching.width(), touching.height()), felt::cellWidth - 1) << space.name;
            break;
        }
        case BetType::Corner:
            // The four numbers fill a block of two boxes by two, such as 1, 2, 4 and 5; a number
            // from elsewhere would stretch it.
            EXPECT_EQ(united.size(), QSizeF(2 * felt::cellWidth, 2 * felt::cellDepth)) << space.name;
            break;
        case BetType::Street:
            // 0 and two numbers beside it, one above the other.
            EXPECT_EQ(space.numbers.first(), 0);
            EXPECT_EQ(space.numbers[2] - space.numbers[1], 1);
            break;
        default: break;
        }
    }
    // The six kinds counted here make 38 + 60 + 2 + 22 + 3 + 3 = 128 spaces; low, high, even, odd,
    // red and black bring the total to 134.
    EXPECT_EQ(kinds[BetType::Straight], 38);
    // 24 are pairs such as 1and2, 33 are pairs such as 1and4, and 3 join 0.
    EXPECT_EQ(kinds[BetType::Split], 60);
    EXPECT_EQ(kinds[BetType::Street], 2);
    EXPECT_EQ(kinds[BetType::Corner], 22);
    EXPECT_EQ(kinds[BetType::Dozen], 3);
    EXPECT_EQ(kinds[BetType::Row], 3);
}

TEST(RouletteFelt, ZeroBordersOneTwoAndThreeAndDoubleZeroStandsApart) {
    const QRectF zero = felt::cellOf(0);
    for (const int number : {1, 2, 3})
        EXPECT_EQ(felt::cellOf(number).left(), zero.right()) << number;
    EXPECT_EQ(felt::cellOf(doubleZero).right(), zero.left());
    // The split of 0 and 2 lies on the line between them, the street of 0, 1, 2 where 1 and 2 meet it.
    EXPECT_EQ(felt::chipPlace(*betCode("0and2")), QPointF(felt::gridLeft, felt::cellOf(2).center().y()));
    // 2 lies above 1, so the line between them is the top of box 1.
    EXPECT_EQ(felt::chipPlace(*betCode("01and2")), QPointF(felt::gridLeft, felt::cellOf(1).top()));
}

TEST(RouletteChips, AStakeIsDrawnWithTheLargestChipsThatFit) {
    EXPECT_THAT(FeltBets::chipsFor(1), ElementsAre(1));
    // Largest first: 165 is 100 + 50 + 10 + 5.
    EXPECT_THAT(FeltBets::chipsFor(165), ElementsAre(100, 50, 10, 5));
    EXPECT_THAT(FeltBets::chipsFor(3), ElementsAre(1, 1, 1));
    // A tall stack stops growing; its top chip stands for the rest.
    EXPECT_EQ(FeltBets::chipsFor(3000).size(), FeltBets::tallest);
    EXPECT_TRUE(FeltBets::chipsFor(0).isEmpty());
}

} // namespace
