/*
 * Reads card codes and grades hands on two scales, on both of which a lower rank is the better
 * hand. readCards normalises each code and splits it into suit and value; the resulting cards go
 * either to EvaluateMyThreeCard, for ranks 1 to 6, or to Evaluatecard, for poker ranks 1 to 10.
 * Both work out the traits of the hand and return at the first rule that matches, so the order of
 * the tests is part of the result. Nothing is remembered between calls except constant tables.
 */
#include "games/cardtables/HandTypes.h"

#include "engine/Log.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace cardhands {

namespace {

// The keys are lower case, so a code has to pass through `normalised` before its rank is looked
// up. The ace has only the value 14; where it may count low, the sequence test says so itself.
const QHash<QString, int>& cardValues() {
    static const QHash<QString, int> values{{"a", 14}, {"k", 13}, {"q", 12}, {"j", 11}, {"10", 10},
                                            {"9", 9},  {"8", 8},  {"7", 7},  {"6", 6},  {"5", 5},
                                            {"4", 4},  {"3", 3},  {"2", 2}};
    return values;
}

// Sorts a copy, because the sequence and pair tests compare neighbours while the caller's cards
// keep their order.
std::vector<int> sortedValues(std::span<const RankedCard> cards) {
    std::vector<int> values;
    for (const RankedCard& card : cards)
        values.push_back(card.value);
    std::ranges::sort(values);
    return values;
}

/// How many cards of each value, indexed by value.
std::array<int, 15> countsOf(std::span<const RankedCard> cards) {
    // Fifteen places make 14, the ace, a valid index. The clamp keeps a value outside 0 to 14 from
    // writing past the array.
    std::array<int, 15> counts{};
    for (const RankedCard& card : cards)
        ++counts[std::clamp(card.value, 0, 14)];
    return counts;
}

} // namespace

QString RemoveUnderscores(const QString& text) {
    return QString(text).remove('_');
}

// Suit and rank are cut by position, so the underscore has to go first: "AB_K" becomes "abk", with
// suit "ab" and rank "k".
QString normalised(const QString& code) {
    return RemoveUnderscores(code).toLower();
}

// A code of two letters or fewer leaves an empty rank, which is not in the table and so gives
// nothing.
std::optional<int> GetCardValue(const QString& card) {
    const QString rank = card.mid(2);
    const auto found = cardValues().constFind(rank);
    if (found == cardValues().constEnd()) {
        Log::warning("Invalid card rank: " + rank);
        return std::nullopt;
    }
    return *found;
}

QString GetCardSuit(const QString& card) {
    return card.left(2);
}

// One unreadable card rejects the whole list, so no hand is ranked with a card missing. An empty
// list is not a failure and gives an empty vector.
std::optional<std::vector<RankedCard>> readCards(const QStringList& codes) {
    std::vector<RankedCard> cards;
    for (const QString& code : codes) {
        const QString card = normalised(code);
        const auto value = GetCardValue(card);
        if (!value)
            return std::nullopt;
        cards.push_back({*value, GetCardSuit(card)});
    }
    return cards;
}

bool IsSet(std::span<const int> v) {
    return v.size() == 3 && v[0] == v[1] && v[1] == v[2];
}

// Relies on ascending values. Ace, 2, 3 sorts to 2, 3, 14 and fails the neighbour test, hence the
// separate test for it; 2, 13, 14 is no sequence.
bool IsInSequence(std::span<const int> v) {
    if (v.size() != 3)
        return false;
    const auto has = [&](int value) { return std::ranges::find(v, value) != v.end(); };
    return (v[1] == v[0] + 1 && v[2] == v[1] + 1) || (has(14) && has(2) && has(3)) ||
           (has(14) && has(13) && has(12));
}

// Without the check for an empty list, all_of would call no suits at all a colour.
bool IsColor(std::span<const QString> suits) {
    return !suits.empty() && std::ranges::all_of(suits, [&](const QString& s) { return s == suits[0]; });
}

bool IsPureSequence(std::span<const int> v, std::span<const QString> suits) {
    return IsInSequence(v) && IsColor(suits);
}

// Also true for three equal values, so a set has to be ruled out before this is asked.
bool IsPair(std::span<const int> v) {
    return v.size() == 3 && (v[0] == v[1] || v[1] == v[2] || v[0] == v[2]);
}

// Hands can meet several rules: 4, 5, 6 of one suit is a pure sequence, a sequence and a colour,
// and the first test decides for 2. The suits stay in dealt order, which is enough since they are
// only compared for equality.
HandType EvaluateMyThreeCard(std::span<const RankedCard> cards) {
    const std::vector<int> values = sortedValues(cards);
    std::vector<QString> suits;
    for (const RankedCard& card : cards)
        suits.push_back(card.suit);
    if (IsSet(values))
        return {1, "SET"};
    if (IsPureSequence(values, suits))
        return {2, "PURE SEQUENCE"};
    if (IsInSequence(values))
        return {3, "SEQUENCE"};
    if (IsColor(suits))
        return {4, "COLOR"};
    if (IsPair(values))
        return {5, "PAIR"};
    return {6, "HIGH CARD"};
}

// The blank label at index 0 lets the rank serve as the index; a rank outside 1 to 10 gives a null
// string.
QString pokerLabel(int rank) {
    static const std::array<const char*, 11> labels{
        "",         "ROYAL FLUSH",   "STRAIGHT FLUSH", "FOUR OF A KIND", "FULL HOUSE", "FLUSH",
        "STRAIGHT", "THREE OF KIND", "TWO PAIR",       "PAIR",           "HIGH CARD"};
    return rank >= 1 && rank <= 10 ? labels[rank] : QString();
}

HandType EvaluatePartialCardGroup(std::span<const RankedCard> cards) {
    if (cards.size() == 2 && cards[0].value == cards[1].value)
        return {9, pokerLabel(9)};
    return {10, pokerLabel(10)};
}

int EvaluateFiveCard(std::span<const RankedCard> cards) {
    // Returns before `cards[0]` and `v.back()` are touched, which need at least one card.
    if (cards.empty())
        return 10;
    const std::vector<int> v = sortedValues(cards);
    const auto counts = countsOf(cards);
    const bool flush =
        std::ranges::all_of(cards, [&](const RankedCard& card) { return card.suit == cards[0].suit; });
    // A repeated value breaks the run as a gap does: 5, 6, 6, 7 is no sequence.
    bool sequence = true;
    for (size_t i = 1; i < v.size(); ++i)
        sequence = sequence && v[i] == v[i - 1] + 1;
    const bool four = std::ranges::find(counts, 4) != counts.end();
    const bool three = std::ranges::find(counts, 3) != counts.end();
    Log::info(QString("ReS_Check + paircount + ") + (four ? "True" : "False") + " " +
              (three ? "True" : "False"));
    const bool pair = std::ranges::any_of(counts, [](int n) { return n > 1; });
    // Counts separate pairs among sorted neighbours. 5, 5, 9, 9, 13 gives 2, while 7, 7, 7 gives
    // 1, because a match skips both of its cards.
    int pairs = 0;
    for (size_t i = 0; i + 1 < v.size();) {
        if (v[i] == v[i + 1]) {
            ++pairs;
            i += 2;
        } else {
            ++i;
        }
    }
    // Three of a kind is itself one of the two values wanted: 8, 8, 8, 4, 4 makes a full house, 8,
    // 8, 8, 4, 5 does not.
    const bool secondPair = std::ranges::count_if(counts, [](int n) { return n >= 2; }) >= 2;

    if (flush && sequence && v.back() == 14)
        return 1;
    if (flush && sequence)
        return 2;
    if (four)
        return 3;
    if (three && secondPair)
        return 4;
    if (flush)
        return 5;
    if (sequence)
        return 6;
    // Three of a kind beside another pair has already returned 4, so 8 can be tested before 7
    // without hiding a triple.
    if (pairs > 1)
        return 8;
    if (three)
        return 7;
    if (pair) {
        Log::info("RES_Check Duplicates found:");
        return 9;
    }
    return 10;
}

PokerHand Evaluatecard(std::span<const RankedCard> cards) {
    if (cards.size() == 2) {
        const HandType own = EvaluatePartialCardGroup(cards);
        return {own.rank, 0, own.label};
    }
    // The sum takes in every card passed, not only those that form the hand: 14, 10, 9, 9, 2 gives
    // rule 9 and value 44.
    int sum = 0;
    for (const RankedCard& card : cards)
        sum += card.value;
    // The label names the rule that the move sends.
    const int rule = EvaluateFiveCard(cards);
    return {rule, sum, pokerLabel(rule)};
}

} // namespace cardhands
