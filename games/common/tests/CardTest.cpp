/*
 * Checks that card codes are read in any case and written back in lower case, and that text naming
 * no card is refused and shown as a card back.
 */
#include "games/common/Card.h"

#include "games/common/CardCodes.h"

#include <gtest/gtest.h>

using enum Card::Suit;

TEST(Card, ReadsSuitAndRankInAnyCase) {
    const std::pair<QString, Card> cases[] = {
        {"rp10", {Hearts, 10}},        {"RSA", {Diamonds, Card::ace}},
        {"BpK", {Spades, Card::king}}, {"blj", {Clubs, Card::jack}},
        {"bl2", {Clubs, 2}},           {"JKR2", {Joker, 2}},
    };
    for (const auto& [code, card] : cases) {
        SCOPED_TRACE(code.toStdString());
        EXPECT_EQ(Card::parse(code), card);
        EXPECT_EQ(card.pictureName(), "cards/" + code.toLower());
    }
}

TEST(Card, ShowsTheBackForAnythingElse) {
    // Near misses: an ace is "a" and not 1, a jack is "j" and not 11, and jokers have only 1 and
    // 2. The path at the end must not reach a picture name.
    for (const char* code : {"", "rp", "rp1", "rp11", "rp02", "xx5", "jkr", "jkr3", "jkra", "../kit/coin"}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(Card::parse(code));
        EXPECT_EQ(CardCodes::pictureName(code), "cards/back");
    }
}
