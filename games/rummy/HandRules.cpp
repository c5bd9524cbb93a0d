/*
 * Reads card codes into suit and rank numbers and judges from them which groups of a rummy hand
 * are sequences or sets. checkHand drives the check: factsOf reduces a card to a Facts, sequenceOf
 * is asked first and isSet only when that fails, and the totals gather in a HandCheck.
 * handGroupsJson then turns the same groups, together with that check, into the text for the
 * server. dealtGroups works on a fresh deal and sorts it into the first groups. Nothing is kept
 * between calls, so a result rests on the arguments alone.
 */
#include "games/rummy/HandRules.h"

#include "games/rummy/RummyRecords.h"

#include <algorithm>

namespace rummy {

namespace {

// A suit's place in this list is its number in Facts and in the sorting order. factsOf compares
// exactly two letters of an entry.
const std::array<QLatin1StringView, 4> suitCodes{QLatin1StringView("rp"), QLatin1StringView("bl"),
                                                 QLatin1StringView("rs"), QLatin1StringView("bp")};
// The place plus one is the rank: the ace is 1, "10" is 10 and the king is 13.
const std::array<QLatin1StringView, 13> rankCodes{
    QLatin1StringView("a"), QLatin1StringView("2"),  QLatin1StringView("3"), QLatin1StringView("4"),
    QLatin1StringView("5"), QLatin1StringView("6"),  QLatin1StringView("7"), QLatin1StringView("8"),
    QLatin1StringView("9"), QLatin1StringView("10"), QLatin1StringView("j"), QLatin1StringView("q"),
    QLatin1StringView("k")};

QString cleaned(const QString& code) {
    QString text = code.toLower();
    text.remove(u'_');
    return text;
}

constexpr int aceHigh = 14;

/// Whether the distinct values fit a run of `length` cards with the ace counted low, or high.
bool fitsRun(const int* values, int count, int length) {
    // Jokers alone leave no value to place, and they fit a run of any length.
    if (count == 0)
        return true;
    // The two ends are enough because sequenceOf has already ruled out duplicates. Values 4 and 6
    // with length 3 give 6 - 4 = 2, which is below 3, so a joker can fill the gap.
    const auto [low, high] = std::minmax_element(values, values + count);
    if (*high - *low < length)
        return true;
    if (*low != 1)
        return false;
    // The ace goes to the top: the new lowest value is the second smallest.
    int second = aceHigh;
    for (int index = 0; index < count; ++index)
        if (values[index] != 1)
            second = std::min(second, values[index]);
    // Q-K-A arrives as 1, 12, 13: 13 - 1 is too wide for length 3, but second is 12 and 14 - 12 =
    // 2 fits. K-A-2 fails both ways, since second is 2 and 14 - 2 = 12.
    return aceHigh - second < length;
}

} // namespace

QString suitOf(const QString& code) {
    return cleaned(code).left(2);
}

int suitOrder(const QString& code) {
    const QString suit = suitOf(code);
    for (int index = 0; index < 4; ++index)
        if (suit == suitCodes[index])
            return index;
    return 4;
}

int rankValue(const QString& code) {
    // What follows the suit must match a whole entry: "BP_10" becomes "bp10" and leaves "10". A
    // printed joker leaves "r1" or "r2" and ends as 0.
    const QString rank = cleaned(code).mid(2);
    for (int index = 0; index < 13; ++index)
        if (rank == rankCodes[index])
            return index + 1;
    return 0;
}

bool isPrintedJoker(const QString& code) {
    const QString text = cleaned(code);
    return text == u"jkr1" || text == u"jkr2";
}

bool isJoker(const QString& code, int wildRank) {
    // Rank 0 stands for a code that names no rank, so a wildRank of 0 must not be compared, or
    // such codes would count as jokers.
    return isPrintedJoker(code) || (wildRank > 0 && rankValue(code) == wildRank);
}

int cardPoints(const QString& code, int wildRank) {
    return factsOf(code, wildRank).points;
}

Facts factsOf(const QString& code, int wildRank) {
    // Read without making a string: this runs for every card of every check.
    std::array<char, 8> text{};
    int length = 0;
    for (const QChar letter : code) {
        if (letter == u'_')
            continue;
        const char16_t lower = letter.toLower().unicode();
        // A ninth letter, or one outside ASCII, ends the reading with the default Facts: suit 4,
        // no rank, no points.
        if (length == static_cast<int>(text.size()) || lower > 127)
            return {};
        text[length++] = static_cast<char>(lower);
    }
    const std::string_view read(text.data(), length);
    Facts facts;
    if (read == "jkr1" || read == "jkr2") {
        facts.joker = true;
        return facts;
    }
    for (int index = 0; index < 4 && read.size() >= 2; ++index)
        if (read.substr(0, 2) == std::string_view(suitCodes[index].data(), 2))
            facts.suit = index;
    if (facts.suit == 4)
        return facts;
    const std::string_view rank = read.substr(2);
    for (int index = 0; index < 13; ++index)
        if (rank == std::string_view(rankCodes[index].data(), rankCodes[index].size()))
            facts.rank = index + 1;
    // A wild card keeps its suit and rank beside the joker flag, so that sequenceOf can still
    // count it as itself.
    facts.joker = wildRank > 0 && facts.rank == wildRank;
    // The joker flag is tested first, so a wild king costs 0 and not 10.
    facts.points = facts.joker || facts.rank == 0 ? 0 : facts.rank == 1 || facts.rank > 10 ? 10 : facts.rank;
    return facts;
}

// Reads the cards two ways in one pass: codes takes them at face value, naturals holds only those
// that are not jokers. The first reading decides on pure and is tried first. With wild rank 5, rp4
// rp5 rp6 is pure although the 5 is wild; rp4 bl5 rp6 is impure, because bl5 breaks the first
// reading and fills the gap in the second.
Meld sequenceOf(const Facts* cards, int count) {
    // Thirteen ranks are the longest run there is: from the ace to the king, or from the two to the ace.
    if (count < 3 || count > 13)
        return Meld::Invalid;

    std::array<int, 14> naturals{};
    int naturalCount = 0, suit = -1, jokers = 0;
    unsigned seen = 0;
    bool allOwnCards = true; // every card, wild ones too, could stand for itself
    unsigned seenByCode = 0;
    int codeSuit = -1;
    std::array<int, 14> codes{};

    for (int index = 0; index < count; ++index) {
        const Facts& card = cards[index];
        if (card.suit == 4 || card.rank == 0) {
            allOwnCards = false;
        } else {
            if (codeSuit < 0)
                codeSuit = card.suit;
            if (card.suit != codeSuit || (seenByCode & (1u << card.rank)))
                allOwnCards = false;
            seenByCode |= 1u << card.rank;
            codes[index] = card.rank;
        }
        if (card.joker) {
            ++jokers;
            continue;
        }
        if (card.suit == 4)
            return Meld::Invalid;
        if (suit < 0)
            suit = card.suit;
        // One bit per rank catches a repeated card, which no run can hold.
        if (card.suit != suit || (seen & (1u << card.rank)))
            return Meld::Invalid;
        seen |= 1u << card.rank;
        naturals[naturalCount++] = card.rank;
    }

    // codes has a value for every card only while allOwnCards holds, so that flag must be tested
    // before the array is read.
    if (allOwnCards && fitsRun(codes.data(), count, count))
        return Meld::PureSequence;
    if (jokers == 0)
        return Meld::Invalid;
    return fitsRun(naturals.data(), naturalCount, count) ? Meld::ImpureSequence : Meld::Invalid;
}

// A wild card counts as a joker even beside its own rank, so two wild cards already break a set.
// Four suits and one joker make five cards the largest set.
bool isSet(const Facts* cards, int count) {
    if (count < 3)
        return false;
    int jokers = 0, rank = 0;
    unsigned suits = 0;
    for (int index = 0; index < count; ++index) {
        const Facts& card = cards[index];
        if (card.joker) {
            if (++jokers > 1)
                return false;
            continue;
        }
        if (card.suit == 4 || (suits & (1u << card.suit)))
            return false;
        suits |= 1u << card.suit;
        if (rank == 0)
            rank = card.rank;
        if (card.rank != rank)
            return false;
    }
    return true;
}

QString HandCheck::label(int group) const {
    const GroupCheck& check = groups.at(group);
    const auto named = [&](const QString& name) {
        return isValid() ? name : name + '(' + QString::number(check.points) + ')';
    };
    switch (check.meld) {
    case Meld::PureSequence: return named("Pure Sequence");
    case Meld::ImpureSequence: return named("Impure Sequence");
    case Meld::Set: return named("Set");
    case Meld::Invalid: break;
    }
    return "Invalid (" + QString::number(check.points) + ')';
}

QString HandCheck::cardGroup(int group) const {
    const GroupCheck& check = groups.at(group);
    // A sequence is reported as "5" only when the hand holds a pure one; until then an impure
    // group goes out as "0". A set needs no such backing.
    if (check.sequence() && pureSequences >= 1)
        return "5";
    return check.meld == Meld::Set ? "6" : "0";
}

HandCheck checkHand(const Groups& groups, int wildRank) {
    HandCheck hand;
    std::array<Facts, 16> facts;
    for (int group = 0; group < 6; ++group) {
        const QStringList& cards = groups[group];
        GroupCheck& check = hand.groups[group];
        // Cards past the sixteenth are left out of the count and the points. A group that long is
        // beyond the limits of a sequence and of a set anyway.
        const int count = std::min<int>(cards.size(), facts.size());
        check.cards = count;
        if (count == 0)
            continue;
        ++hand.nonEmptyGroups;
        for (int index = 0; index < count; ++index) {
            facts[index] = factsOf(cards[index], wildRank);
            check.points += facts[index].points;
        }
        check.meld = sequenceOf(facts.data(), count);
        if (check.meld == Meld::Invalid && isSet(facts.data(), count))
            check.meld = Meld::Set;
        if (check.valid()) {
            ++hand.validGroups;
            hand.validCards += count;
        }
        hand.pureSequences += check.meld == Meld::PureSequence;
        hand.impureSequences += check.meld == Meld::ImpureSequence;
    }
    return hand;
}

// The check must have been made from these same groups, since the two are matched by index.
QByteArray handGroupsJson(const Groups& groups, const HandCheck& check) {
    QList<finalcarddata> sent;
    for (int group = 0; group < 6; ++group) {
        if (groups[group].isEmpty())
            continue;
        finalcarddata data{check.cardGroup(group), {}};
        for (const QString& card : groups[group])
            data.cards += card.toUpper();
        sent += data;
    }
    return json::write(sent);
}

Groups dealtGroups(const QStringList& codes) {
    // By suit, then rank, then the order dealt.
    std::vector<std::tuple<int, int, int>> order;
    for (int index = 0; index < codes.size(); ++index)
        order.emplace_back(suitOrder(codes[index]), rankValue(codes[index]), index);
    std::ranges::sort(order);
    Groups groups;
    // suitOrder yields 0 to 4, so the sixth group stays empty.
    for (const auto& [suit, rank, index] : order)
        groups[suit] += codes[index].toLower();
    return groups;
}

} // namespace rummy
