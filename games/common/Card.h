#pragma once

#include <QString>

#include <optional>

/// A playing card as the servers name it: "rp", "rs", "bp" or "bl" and then "a", "2" to "10", "j", "q" or
/// "k"; or a printed joker, "jkr1" or "jkr2". What a card is worth is each game's own rule.
struct Card {
    enum class Suit { Hearts, Diamonds, Spades, Clubs, Joker };
    static constexpr int ace = 1, jack = 11, queen = 12, king = 13;

    Suit suit = Suit::Spades;
    int rank = ace; ///< From `ace` to `king`; 1 or 2 for a joker.

    /// Reads a code in any case; nothing when it names no card.
    static std::optional<Card> parse(const QString& code);

    bool isJoker() const { return suit == Suit::Joker; }
    bool isRed() const { return suit == Suit::Hearts || suit == Suit::Diamonds; }

    /// In lower case, such as "rp10".
    QString code() const;
    /// The name for a Picture, such as "cards/rp10".
    QString pictureName() const;
    /// For screen readers, such as "10 of hearts".
    QString spokenName() const;

    bool operator==(const Card&) const = default;
};
