#pragma once

#include <QList>
#include <QVariantList>

#include <map>

/// The stakes that the felt shows this round: each space's total and the chips that stand for it. A space
/// shows the chips of its total, largest first, so any amount the server charged is drawn.
class FeltBets {
public:
    /// The chip models of the table, smallest first.
    static const QList<int>& chipValues();
    /// The chips that stand for an amount, bottom first; at most `tallest`, the rest counted in the top one.
    static QList<int> chipsFor(int amount);
    static constexpr int tallest = 6;

    /// One space's stakes this round.
    struct BetSpace {
        int total_bet = 0;
        /// Stakes drawn this round: the first draws the stack, later ones only raise it.
        int betnum = 0;
        /// The stake of the first chip, which a local rebet places again.
        int lastBet = 0;
    };

    int totalOn(int code) const;
    const BetSpace* find(int code) const;
    /// Draws a stake that the table sends, or that the server repeated, on the space.
    void ApplyBetFromManager(int code, int stake);
    void ApplyPreviousBet(int code, int stake) { ApplyBetFromManager(code, stake); }
    /// Takes back exactly one stake of the space, as when the server refused it.
    void takeBack(int code, int stake);
    /// Clears the space; it keeps its last bet.
    void clear(int code);
    /// Every space empty, as at a round's end or after a cancel.
    void clearAll();
    /// Settles the space for the pocket: whether its stake won. A space that lost is cleared.
    bool ResolveBet(int code, int pocket);
    /// The codes with chips on them.
    QList<int> codes() const;
    int sum() const;

    /// Every chip to draw, far spaces first and each stack from the cloth up: maps with the space's "code",
    /// the chip's "index" in its stack, the felt point "x", "y", the "height", the chip "value" and whether
    /// it is the "top" of its stack.
    QVariantList layers() const;
    /// One map for each stack: "code", "x", "y", "height" of its top, its "total" and whether that needs a
    /// "labelled" tag, which a single chip of the stake does not.
    QVariantList totals() const;

private:
    std::map<int, BetSpace> spaces_;
};
