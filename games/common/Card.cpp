/*
 * Translates between the servers' card codes and Card values through fixed lists. A suit's place
 * in its list is its enum value and a rank is its place plus one, so reordering a list changes
 * which card a code means.
 */
#include "games/common/Card.h"

#include <QStringList>

namespace {

// In the order of Card::Suit.
const QStringList suitCodes{"rp", "rs", "bp", "bl", "jkr"};
// Has no entry for the joker, so spokenName must deal with jokers before it indexes this list.
const QStringList suitNames{"hearts", "diamonds", "spades", "clubs"};

const QStringList rankCodes{"a", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k"};
const QStringList jokerCodes{"1", "2"};

const QStringList& ranksOf(Card::Suit suit) {
    return suit == Card::Suit::Joker ? jokerCodes : rankCodes;
}

QString rankName(int rank) {
    switch (rank) {
    case Card::ace: return "Ace";
    case Card::jack: return "Jack";
    case Card::queen: return "Queen";
    case Card::king: return "King";
    default: return QString::number(rank);
    }
}

} // namespace

std::optional<Card> Card::parse(const QString& code) {
    const QString lower = code.toLower();
    for (int index = 0; index < suitCodes.size(); ++index) {
        if (!lower.startsWith(suitCodes[index]))
            continue;
        const auto suit = static_cast<Suit>(index);
        // The whole rest must match a rank: "rp10" leaves "10" at place 9, which gives rank 10,
        // while "rp11" and "rp1" match nothing.
        const auto place = ranksOf(suit).indexOf(lower.mid(suitCodes[index].size()));
        if (place >= 0)
            return Card{suit, static_cast<int>(place) + 1};
    }
    return std::nullopt;
}

QString Card::code() const {
    // A rank outside the suit's list adds an empty text, leaving the bare suit code.
    return suitCodes[static_cast<int>(suit)] + ranksOf(suit).value(rank - 1);
}

QString Card::pictureName() const {
    return "cards/" + code();
}

QString Card::spokenName() const {
    if (isJoker())
        return "Joker";
    return rankName(rank) + " of " + suitNames[static_cast<int>(suit)];
}
