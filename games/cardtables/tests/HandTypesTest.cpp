/*
 * Checks the path from card codes to a named hand: codes are read into a value and a suit, and the
 * three-card or the poker evaluator then ranks them. The two evaluators treat the ace differently,
 * low or high in three cards but high only in poker. Fixed examples cover the labels, and a count
 * over a whole deck covers the three-card ranks.
 */
#include "games/cardtables/HandTypes.h"

#include <gtest/gtest.h>

#include <map>

using namespace cardhands;

namespace {

// A failed EXPECT does not stop the test, so an unreadable code yields an empty hand here instead
// of a read from an absent optional.
std::vector<RankedCard> cardsOf(const QStringList& codes) {
    const auto cards = readCards(codes);
    EXPECT_TRUE(cards.has_value()) << codes.join(' ').toStdString();
    return cards.value_or(std::vector<RankedCard>{});
}

QString threeCard(const QStringList& codes) {
    return EvaluateMyThreeCard(cardsOf(codes)).label;
}

/// Every card of a deck, in a fixed order.
std::vector<RankedCard> deck() {
    std::vector<RankedCard> cards;
    for (const char* suit : {"rp", "rs", "bp", "bl"})
        for (int value = 2; value <= 14; ++value)
            cards.push_back({value, suit});
    return cards;
}

} // namespace

TEST(HandTypes, ReadsCodesInAnyCaseWithoutUnderscoresAndRefusesUnknownRanks) {
    EXPECT_EQ(GetCardValue("rpa"), 14);
    EXPECT_EQ(GetCardValue("bl10"), 10);
    EXPECT_EQ(GetCardSuit("b"), "b");
    // Case is folded and underscores are dropped before the rank is read, so "Bl_1_0" is the ten
    // of "bl".
    const auto cards = readCards({"RP_K", "Bl_1_0"});
    ASSERT_TRUE(cards);
    EXPECT_EQ((*cards)[0].value, 13);
    EXPECT_EQ((*cards)[0].suit, "rp");
    EXPECT_EQ((*cards)[1].value, 10);
    // One unknown rank refuses the whole list, even beside a good card; a suit without a rank is
    // refused too.
    EXPECT_FALSE(readCards({"rpa", "rp1"}));
    EXPECT_FALSE(readCards({"rp"}));
    EXPECT_FALSE(GetCardValue("jkr1"));
}

TEST(HandTypes, NamesThreeCardHands) {
    // A-2-3 and Q-K-A are both sequences, but K-A-2 does not wrap round: in mixed suits it is a
    // high card and in one suit a color. The 10-4-10 case shows that a pair need not lie side by
    // side.
    const std::vector<std::pair<QStringList, QString>> cases{
        {{"rpa", "bla", "rsa"}, "SET"},      {{"rpa", "rp2", "rp3"}, "PURE SEQUENCE"},
        {{"rpa", "bl2", "rp3"}, "SEQUENCE"}, {{"rpq", "blk", "rsa"}, "SEQUENCE"},
        {{"rp4", "bl6", "rs5"}, "SEQUENCE"}, {{"rpk", "bla", "rs2"}, "HIGH CARD"},
        {{"rpk", "rpa", "rp2"}, "COLOR"},    {{"rp10", "bl10", "rs4"}, "PAIR"},
        {{"rp10", "bl4", "rs10"}, "PAIR"},   {{"rp9", "bl4", "rs10"}, "HIGH CARD"},
    };
    for (const auto& [codes, label] : cases)
        EXPECT_EQ(threeCard(codes), label) << codes.join(' ').toStdString();
}

// Since a < b < c, each of the 22100 three-card hands is ranked exactly once, and the six counts
// add up to that number. The 48 pure sequences are 12 runs in 4 suits, which holds only if the ace
// ends runs both low and high.
TEST(HandTypes, ThreeCardRanksMatchTheKnownCounts) {
    const auto cards = deck();
    std::map<int, int> counts;
    for (size_t a = 0; a < cards.size(); ++a)
        for (size_t b = a + 1; b < cards.size(); ++b)
            for (size_t c = b + 1; c < cards.size(); ++c) {
                const std::array hand{cards[a], cards[b], cards[c]};
                ++counts[EvaluateMyThreeCard(hand).rank];
            }
    EXPECT_EQ(counts, (std::map<int, int>{{1, 52}, {2, 48}, {3, 720}, {4, 1096}, {5, 3744}, {6, 16440}}));
}

// Lower rules are stronger. With five or more cards the value is the sum of all of them, not just
// of the matching ones: 5+5+5+9+11 gives 35. The two-card hands have the value 0.
TEST(HandTypes, PokerLabelsTheRuleThatTheMoveSends) {
    struct Case {
        QStringList codes;
        int rule;
        int value;
        QString label;
    };
    const std::vector<Case> cases{
        {{"rpk", "blk"}, 9, 0, "PAIR"},
        {{"rpk", "blq"}, 10, 0, "HIGH CARD"},
        {{"rp5", "bl5", "rs5", "bp9", "rpj"}, 7, 35, "THREE OF KIND"},
        {{"rp5", "bl5", "rs5", "bp9", "rp9"}, 4, 33, "FULL HOUSE"},
        {{"rp5", "bl5", "rs9", "bp9", "rpj"}, 8, 39, "TWO PAIR"},
        {{"rp2", "bl3", "rs4", "bp5", "rp6", "bl7", "rs8"}, 6, 35, "STRAIGHT"},
        // Five in a row among seven, with others beside them, is no straight; the ace never counts low.
        {{"rp2", "bl3", "rs4", "bp5", "rp6", "blk", "rsk"}, 9, 46, "PAIR"},
        {{"rpa", "bl2", "rs3", "bp4", "rp5"}, 10, 28, "HIGH CARD"},
        {{"rpa", "rpk", "rpq", "rpj", "rp10"}, 1, 60, "ROYAL FLUSH"},
        {{"rp9", "rpk", "rpq", "rpj", "rp10"}, 2, 55, "STRAIGHT FLUSH"},
        {{"rp2", "rp7", "rp9", "rpj", "rpk"}, 5, 42, "FLUSH"},
        // A flush counts only when every card is of the suit.
        {{"rp2", "rp7", "rp9", "rpj", "rpk", "bl3"}, 10, 45, "HIGH CARD"},
        {{"rp2", "bl2", "rs2", "bp2", "rpk"}, 3, 21, "FOUR OF A KIND"},
    };
    for (const Case& c : cases) {
        const PokerHand hand = Evaluatecard(cardsOf(c.codes));
        EXPECT_EQ(hand.rule, c.rule) << c.codes.join(' ').toStdString();
        EXPECT_EQ(hand.value, c.value) << c.codes.join(' ').toStdString();
        EXPECT_EQ(hand.label, c.label) << c.codes.join(' ').toStdString();
    }
}
