/*
 * Checks the card rules: the value of single cards, sequences and sets, the labels and validity of
 * a whole hand, and its JSON form. Small tables pin down the known edge cases. Beyond them, random
 * groups go through both the real rules and a plain search written here, and the two must agree. A
 * last test bounds the time that checking one hand takes.
 */
#include "games/rummy/HandRules.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>

using namespace rummy;

namespace {

// A wild rank of 0 stands for no wild joker. The call inside is qualified because this helper
// hides the function of the same name.
std::vector<Facts> factsOf(const QStringList& codes, int wildRank) {
    std::vector<Facts> facts;
    for (const QString& code : codes)
        facts.push_back(rummy::factsOf(code, wildRank));
    return facts;
}

Meld sequence(const QStringList& codes, int wildRank = 0) {
    const auto facts = factsOf(codes, wildRank);
    return sequenceOf(facts.data(), static_cast<int>(facts.size()));
}

bool set(const QStringList& codes, int wildRank = 0) {
    const auto facts = factsOf(codes, wildRank);
    return isSet(facts.data(), static_cast<int>(facts.size()));
}

// The slow search, written from the rules rather than from the code: a sequence is a window of
// consecutive places (the ace at 1 or at 14, a window never wider than thirteen ranks) of one suit, in
// which every card that is not a joker sits on its own rank and the jokers fill the rest. It is pure when
// the cards fill it by their own codes, wild ones too, and no printed joker is among them.
bool fillsWindow(const QStringList& codes, int wildRank, bool own) {
    const int count = static_cast<int>(codes.size());
    // Thirteen is the widest window, as a fourteenth place would use the ace at both ends.
    if (count < 3 || count > 13)
        return false;
    for (int suit = 0; suit < 4; ++suit) {
        // Three cards try the starts 1 to 12, the last window being queen, king and ace at 12, 13
        // and 14.
        for (int first = 1; first + count - 1 <= 14; ++first) {
            QList<bool> taken(15, false);
            bool fits = true;
            for (const QString& code : codes) {
                // With own set, a wild card has to sit on its own rank and suit like the others.
                const bool joker = own ? false : isJoker(code, wildRank);
                if (joker)
                    continue;
                if (isPrintedJoker(code) || suitOrder(code) != suit) {
                    // A printed joker gets here only when own is set, and it rules out a pure
                    // sequence.
                    fits = false;
                    break;
                }
                int place = rankValue(code);
                // The ace counts as 1 only in the window that starts there and is tried at 14 in
                // the others. King, ace, two therefore fails everywhere: from 1 the king lies
                // outside, and with the ace at 14 the two does.
                if (place == 1 && (first > 1 || first + count - 1 < 1))
                    place = 14;
                // The check of taken places refuses a repeated card, such as the second 4 in 4 4
                // 5.
                if (place < first || place > first + count - 1 || taken[place]) {
                    fits = false;
                    break;
                }
                taken[place] = true;
            }
            // The holes need no count of their own. The window is as wide as the group is large,
            // so the places left free are exactly as many as the jokers. With 4, 6 and a joker the
            // window 4 to 6 has one hole for one joker.
            if (fits)
                return true;
        }
    }
    return false;
}

Meld slowSequence(const QStringList& codes, int wildRank) {
    // The pure reading is tried first, because a wild card in its natural place does not spoil the
    // run: 4 5 6 of one suit stays pure when 5 is wild.
    if (fillsWindow(codes, wildRank, true))
        return Meld::PureSequence;
    const bool anyJoker =
        std::ranges::any_of(codes, [&](const QString& code) { return isJoker(code, wildRank); });
    return anyJoker && fillsWindow(codes, wildRank, false) ? Meld::ImpureSequence : Meld::Invalid;
}

// A set: three or more cards, at most one joker, the others of one rank and all of different suits.
bool slowSet(const QStringList& codes, int wildRank) {
    if (codes.size() < 3)
        return false;
    // At most one joker in three or more cards leaves at least two natural cards, so a fitting
    // group fits just one rank.
    for (int rank = 1; rank <= 13; ++rank) {
        int jokers = 0;
        QList<int> suits;
        bool fits = true;
        for (const QString& code : codes) {
            if (isJoker(code, wildRank)) {
                ++jokers;
            } else if (rankValue(code) != rank || suits.contains(suitOrder(code)) || suitOrder(code) == 4) {
                fits = false;
            } else {
                suits += suitOrder(code);
            }
        }
        if (fits && jokers <= 1)
            return true;
    }
    return false;
}

/// Repeatable draws for the random groups.
struct Draws {
    std::mt19937 generator;
    int between(int from, int to) { return std::uniform_int_distribution(from, to)(generator); }
    bool chance(double probability) { return std::uniform_real_distribution()(generator) < probability; }
};

// The order matters: an index here is the suit order that the rules return, and an index into the
// ranks is the rank value less one.
const QStringList suitCodes{"rp", "bl", "rs", "bp"};
const QStringList rankCodes{"a", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k"};

QString randomCard(Draws& random) {
    if (random.chance(0.05))
        return random.chance(0.5) ? "jkr1" : "jkr2";
    return suitCodes[random.between(0, 3)] + rankCodes[random.between(0, 12)];
}

// Groups that are close to a run or a set as often as not, so that both answers turn up.
QStringList randomGroup(Draws& random) {
    const int count = random.between(1, 8);
    QStringList group;
    // Kind 0 is a group of random cards, 1 a run in one suit and 2 cards of one rank. Runs wrap by
    // the remainder of 13, so a start at the queen gives q, k, a, 2 and tests both sides of the
    // ace. The sets shift the suit by 0 or 1, so neighbours sometimes share one. Some cards are
    // then replaced at random to break the pattern.
    const int kind = random.between(0, 2);
    const QString suit = suitCodes[random.between(0, 3)];
    const int start = random.between(0, 12);
    const int rank = random.between(0, 12);
    for (int index = 0; index < count; ++index) {
        if (kind == 0 || random.chance(0.15))
            group += randomCard(random);
        else if (kind == 1)
            group += suit + rankCodes[(start + index) % 13];
        else
            group += suitCodes[(index + random.between(0, 1)) % 4] + rankCodes[rank];
    }
    return group;
}

} // namespace

TEST(HandRules, ValuesAndPointsOfCards) {
    // Upper case and an underscore are accepted. An unknown suit sorts as 4 like the jokers, and
    // "rp1" has rank 0 because the ace is written with a letter.
    const std::tuple<QString, int, int, int> cases[] = {
        // code, suit order, rank, points
        {"rpa", 0, 1, 10},  {"BL10", 1, 10, 10}, {"rs_7", 2, 7, 7}, {"bpk", 3, 13, 10},
        {"rpj", 0, 11, 10}, {"jkr1", 4, 0, 0},   {"xx5", 4, 5, 5},  {"rp1", 0, 0, 0},
    };
    for (const auto& [code, suit, rank, points] : cases) {
        SCOPED_TRACE(code.toStdString());
        EXPECT_EQ(suitOrder(code), suit);
        EXPECT_EQ(rankValue(code), rank);
        if (suit < 4)
            EXPECT_EQ(cardPoints(code, 0), points);
    }
    EXPECT_EQ(cardPoints("rp5", 5), 0) << "a wild joker is worth nothing";
    EXPECT_EQ(cardPoints("jkr2", 0), 0);
}

TEST(HandRules, RunsWithTheAceLowOrHighAndNeverAroundTheCorner) {
    // In the case of 10 and ace with wild 3, the two printed jokers and rs3 fill jack, queen and
    // king. The 4 and 7 with one joker fail because two places are missing. The bl5 of another
    // suit serves as a wild card between rp4 and rp6.
    const std::tuple<QStringList, int, Meld> cases[] = {
        {{"rpa", "rp2", "rp3"}, 0, Meld::PureSequence},
        {{"rpq", "rpk", "rpa"}, 0, Meld::PureSequence},
        {{"rpa", "rp2", "rp3", "rp4", "rp5", "rp6", "rp7"}, 0, Meld::PureSequence},
        {{"rpk", "rpa", "rp2"}, 0, Meld::Invalid},
        {{"rpq", "rpk", "rpa", "jkr1"}, 0, Meld::ImpureSequence},
        {{"rpa", "rp2", "jkr1"}, 0, Meld::ImpureSequence},
        {{"rp4", "rp7", "jkr2"}, 0, Meld::Invalid},
        {{"bp10", "bpa", "jkr1", "jkr2", "rs3"}, 3, Meld::ImpureSequence},
        {{"rp4", "rp5", "rp6"}, 5, Meld::PureSequence},
        {{"rp4", "bl5", "rp6"}, 5, Meld::ImpureSequence},
        {{"rp4", "rp4", "rp5"}, 0, Meld::Invalid},
        {{"rp4", "rp5"}, 0, Meld::Invalid},
        {{"jkr1", "jkr2", "bl9"}, 9, Meld::ImpureSequence},
    };
    for (const auto& [codes, wild, meld] : cases) {
        SCOPED_TRACE(codes.join(' ').toStdString());
        EXPECT_EQ(sequence(codes, wild), meld);
    }
}

TEST(HandRules, SetsOfOneRankInDifferentSuitsWithOneJokerAtMost) {
    EXPECT_TRUE(set({"rp8", "bp8", "rs8"}));
    EXPECT_TRUE(set({"rp8", "bp8", "rs8", "bl8", "jkr1"}));
    EXPECT_FALSE(set({"rp8", "rp8", "rs8"})) << "two equal cards are two cards of one suit";
    EXPECT_FALSE(set({"rp8", "bp8", "jkr1", "jkr2"}));
    EXPECT_FALSE(set({"rp8", "bp2", "rs2"}, 2)) << "two wild jokers";
    EXPECT_TRUE(set({"rp8", "bp8", "rs2"}, 2));
    EXPECT_FALSE(set({"rp8", "bp8"}));
    // Ten and jack are both worth 10 points, but a set needs equal ranks.
    EXPECT_FALSE(set({"rp10", "blj", "rs5"}, 5));
}

TEST(HandRules, AgreeWithASlowSearchOverManyRandomGroups) {
    // The fixed seed repeats the same groups, so a failure can be run again. Another standard
    // library may draw different ones, since the distributions are not specified exactly.
    Draws random{std::mt19937(7)};
    int sequences = 0, sets = 0;
    for (int round = 0; round < 40'000; ++round) {
        const QStringList group = randomGroup(random);
        const int wild = random.chance(0.3) ? 0 : random.between(1, 13);
        const Meld fast = sequence(group, wild);
        ASSERT_EQ(fast, slowSequence(group, wild)) << group.join(' ').toStdString() << " wild " << wild;
        ASSERT_EQ(set(group, wild), slowSet(group, wild))
            << group.join(' ').toStdString() << " wild " << wild;
        sequences += fast != Meld::Invalid;
        sets += set(group, wild);
    }
    // Two searches that refuse everything would agree too. These floors prove that the generator
    // produced enough valid groups to make the comparison mean something.
    EXPECT_GT(sequences, 2'000);
    EXPECT_GT(sets, 500);
}

TEST(HandRules, LabelsAndTheValidityOfAHand) {
    // While the hand is not valid, its labels carry points: 4 + 5 + 6 is 15, three eights are 24,
    // and 3 + 7 + 10 for the king is 20.
    Groups hand{QStringList{"rp4", "rp5", "rp6"}, {"rp8", "bl8", "rs8"}, {"bp3", "bl7", "rsk"}};
    HandCheck check = checkHand(hand, 2);
    EXPECT_EQ(check.label(0), "Pure Sequence(15)");
    EXPECT_EQ(check.label(1), "Set(24)");
    EXPECT_EQ(check.label(2), "Invalid (20)");
    EXPECT_FALSE(check.isValid()) << "one pure sequence and a set";
    EXPECT_EQ(check.validCards, 6);
    // The rs2 is wild, stands for the ten and is worth nothing, so the sum is 8 + 9 + 10 = 27.
    EXPECT_EQ(checkHand({QStringList{"bp8", "bp9", "rs2", "bpj"}}, 2).label(0), "Impure Sequence(27)");

    // These groups hold 3 + 3 + 4 + 3 = 13 cards. Once the hand is valid, the labels of its good
    // groups drop their points.
    hand[2] = {"bp8", "bp9", "rs2", "bpj"};
    hand[3] = {"bp3", "bl3", "rp3"};
    check = checkHand(hand, 2);
    EXPECT_TRUE(check.isValid());
    EXPECT_TRUE(check.allGroupsValid());
    EXPECT_TRUE(check.declarable());
    EXPECT_EQ(check.label(0), "Pure Sequence");
    EXPECT_EQ(check.label(1), "Set");
    EXPECT_EQ(check.label(2), "Impure Sequence");

    // Compared with the first hand, the impure sequence beside the pure one makes the difference,
    // even with an invalid group left. Declaring asks for more.
    hand[3] = {"bp3", "bl7", "rsk"};
    check = checkHand(hand, 2);
    EXPECT_TRUE(check.isValid()) << "valid, though not every group is";
    EXPECT_FALSE(check.declarable());
    EXPECT_EQ(check.label(3), "Invalid (20)");

    const Groups small{QStringList{"rp10", "blj", "rs5"}, {"rp2", "rp3"}};
    check = checkHand(small, 5);
    // The wild 5 adds nothing to the two tens. The second group is a run of two, too short to
    // count, so its 2 + 3 points stay.
    EXPECT_EQ(check.label(0), "Invalid (20)");
    EXPECT_EQ(check.label(1), "Invalid (5)");
}

TEST(HandRules, TheHandTravelsAsGroupsInOrder) {
    Groups hand{QStringList{"rp4", "rp5", "rp6"}, {}, {"bl2", "rsk"}};
    // The empty group is left out, the codes travel in upper case and an invalid group is sent as
    // "0".
    EXPECT_EQ(handGroupsJson(hand, checkHand(hand, 0)),
              R"([{"card_group":"5","cards":["RP4","RP5","RP6"]},{"card_group":"0","cards":["BL2","RSK"]}])");
    EXPECT_EQ(handGroupsJson({}, checkHand({}, 0)), "[]");

    // Without a pure sequence an impure one is no "5".
    const Groups impure{QStringList{"rp4", "jkr1", "rp6"}, {"bp8", "bl8", "rs8"}};
    // The set keeps its "6" although there is no pure sequence.
    EXPECT_EQ(
        handGroupsJson(impure, checkHand(impure, 0)),
        R"([{"card_group":"0","cards":["RP4","JKR1","RP6"]},{"card_group":"6","cards":["BP8","BL8","RS8"]}])");
}

TEST(HandRules, TheDealIsSortedIntoGroupsBySuit) {
    // Each suit has a fixed place, sorted by rank within, and the printed joker comes fifth. Codes
    // come out in lower case.
    const Groups groups = dealtGroups({"RS5", "rpk", "jkr1", "bl2", "rp3", "bpa", "rs2"});
    EXPECT_EQ(groups[0], (QStringList{"rp3", "rpk"}));
    EXPECT_EQ(groups[1], (QStringList{"bl2"}));
    EXPECT_EQ(groups[2], (QStringList{"rs2", "rs5"}));
    EXPECT_EQ(groups[3], (QStringList{"bpa"}));
    EXPECT_EQ(groups[4], (QStringList{"jkr1"}));
    EXPECT_TRUE(groups[5].isEmpty());
}

TEST(HandRules, AWholeHandIsCheckedQuickly) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    // The two conditions are nested because a compiler without __has_feature could not parse its
    // use in a single one.
    GTEST_SKIP() << "the sanitizers' own checks are in every figure";
#endif
#endif
    const Groups hand{QStringList{"rpa", "rp2", "rp3"},
                      {"bp8", "bp9", "rs2", "bpj"},
                      {"rp8", "bl8", "rs8"},
                      {"bp3", "bl7"},
                      {"rsk"},
                      {"jkr1"}};
    constexpr int rounds = 20'000;
    // The sum uses every result, which keeps the calls from being optimised away. It also checks
    // the answer: the first three of the six groups are valid.
    int valid = 0;
    const auto begin = std::chrono::steady_clock::now();
    for (int round = 0; round < rounds; ++round)
        valid += checkHand(hand, 2).validGroups;
    // The mean over all rounds is what counts, so a single interrupted round hardly moves it.
    const auto each = (std::chrono::steady_clock::now() - begin) / rounds;
    EXPECT_EQ(valid, rounds * 3);
    EXPECT_LT(each, std::chrono::microseconds(50));
}
