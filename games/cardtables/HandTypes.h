#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

/// The hand types that the Teen Patti and poker tables name beside the player's own cards. The server
/// decides every showdown; these only label the hand and, at the poker table, give the rank and value
/// that each move carries.
namespace cardhands {

/// A card as the rankings see it: a value from 2 to 14 (the ace is 14) and a suit code.
struct RankedCard {
    int value = 0;
    QString suit;
};

/// Removes every "_" and lower-cases, as the servers' codes are compared.
QString RemoveUnderscores(const QString& text);
QString normalised(const QString& code);

/// The value of the rank after the two suit letters; nothing for a rank that no deck has.
std::optional<int> GetCardValue(const QString& card);
/// The first two letters, or the whole text when it is shorter.
QString GetCardSuit(const QString& card);

/// Reads normalised codes; nothing when any of them has no known rank.
std::optional<std::vector<RankedCard>> readCards(const QStringList& codes);

struct HandType {
    int rank = 0; ///< 1 is the best.
    QString label;
};

// Teen Patti, three cards: 1 "SET" to 6 "HIGH CARD".
bool IsSet(std::span<const int> sortedValues);
bool IsInSequence(std::span<const int> sortedValues);
bool IsColor(std::span<const QString> suits);
bool IsPureSequence(std::span<const int> sortedValues, std::span<const QString> suits);
bool IsPair(std::span<const int> sortedValues);
HandType EvaluateMyThreeCard(std::span<const RankedCard> cards);

/// What the poker table sends with a move and shows beside the cards.
struct PokerHand {
    int rule = 10; ///< The rank as the server expects it, 1 to 10.
    int value = 0; ///< The sum of the values ranked, 0 while only the two own cards are known.
    QString label;
};

/// Two own cards: "PAIR" (9) or "HIGH CARD" (10).
HandType EvaluatePartialCardGroup(std::span<const RankedCard> cards);
/// The rank over all the cards together, as the server reads `rule`: no ace-low straight, and a flush
/// or straight only when every card takes part.
int EvaluateFiveCard(std::span<const RankedCard> cards);
/// The rank and value that a move sends, and the label that names that rank.
PokerHand Evaluatecard(std::span<const RankedCard> cards);

QString pokerLabel(int rank);

} // namespace cardhands
