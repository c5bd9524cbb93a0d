#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

/// The rules of a thirteen-card rummy hand, without any screen: what a card is worth, which groups are
/// sequences or sets, and whether a hand may be declared. Cards are the servers' codes in any case; a card
/// whose rank is the wild joker's rank, and each printed joker, stands in for any card.
namespace rummy {

/// Suits in their sorting order: "rp", "bl", "rs", "bp"; a joker or anything else is 4.
int suitOrder(const QString& code);
/// 1 for an ace up to 13 for a king; 0 for a printed joker or a code that names no card.
int rankValue(const QString& code);
/// The first two letters, in lower case, once any "_" is gone.
QString suitOf(const QString& code);
bool isPrintedJoker(const QString& code);
/// A printed joker, or a card of the wild rank (`wildRank` 0 when no wild card is showing).
bool isJoker(const QString& code, int wildRank);
/// 2 to 9 at face value; 10, the court cards and the ace 10; jokers nothing.
int cardPoints(const QString& code, int wildRank);

enum class Meld { Invalid, PureSequence, ImpureSequence, Set };

/// One card reduced to what the rules look at.
struct Facts {
    int suit = 4; ///< `suitOrder`
    int rank = 0; ///< `rankValue`
    bool joker = false;
    int points = 0;
};
Facts factsOf(const QString& code, int wildRank);

/// A run of one suit: pure when every card stands for itself, impure when jokers fill it. The ace is
/// low (A-2-3) or high (Q-K-A) and a run never turns the corner from king to two.
Meld sequenceOf(const Facts* cards, int count);
/// Three or more cards of one rank, each of a different suit, with at most one joker among them.
bool isSet(const Facts* cards, int count);

struct GroupCheck {
    Meld meld = Meld::Invalid;
    int points = 0;
    int cards = 0;

    bool valid() const { return meld != Meld::Invalid; }
    bool sequence() const { return meld == Meld::PureSequence || meld == Meld::ImpureSequence; }
};

/// The check that runs after every change of the hand.
struct HandCheck {
    std::array<GroupCheck, 6> groups{};
    int nonEmptyGroups = 0;
    int validGroups = 0;
    int validCards = 0;
    int pureSequences = 0;
    int impureSequences = 0;

    /// Two pure sequences, or one pure and at least one impure.
    bool isValid() const { return pureSequences >= 2 || (pureSequences == 1 && impureSequences >= 1); }
    bool allGroupsValid() const { return nonEmptyGroups == validGroups; }
    /// A declaration goes out as a real one, not a wrong one.
    bool declarable() const { return isValid() && validCards >= 13; }
    /// "Pure Sequence(15)", or "Pure Sequence" once the hand is valid, or "Invalid (20)".
    QString label(int group) const;
    /// What the server is told a group is: "5", "6" or "0".
    QString cardGroup(int group) const;
};

using Groups = std::array<QStringList, 6>;

HandCheck checkHand(const Groups& groups, int wildRank);

/// The whole hand as the server wants it with every move: "[" + one object per non-empty group + "]".
QByteArray handGroupsJson(const Groups& groups, const HandCheck& check);

/// The dealt hand: by suit ("rp", "bl", "rs", "bp", then jokers) into the first five groups, each by
/// rank.
Groups dealtGroups(const QStringList& codes);

} // namespace rummy
