/*
 * Plays Dragon Tiger rounds by feeding snapshots built from an id, a status, a winner and a card
 * list. Status 0 opens a round and other values close it. The tests then step the clock through
 * the card reveal and the result request, answer that by hand, and check cards, toasts and
 * requests.
 */
#include "games/cardrooms/dragontiger/DragonTigerManager.h"
#include "games/cardrooms/tests/RoomFixture.h"

namespace {

using testing::ElementsAre;

QString snapshot(const QString& id, const QString& status, const QString& winning = "",
                 const QString& cards = "") {
    QStringList dealt;
    for (const QString& card : cards.split(' ', Qt::SkipEmptyParts))
        dealt += QString(R"({"card":"%1"})").arg(card);
    // Winner and status change places here: the function takes the status first, but %2 is the
    // winner. The one call to arg fills all the places in a single pass, so a % inside a value is
    // not expanded again.
    return QString(R"({"bot_user":[],"game_data":[{"id":"%1","winning":"%2","status":"%3"}],)"
                   R"("game_cards":[%4],"last_winning":[]})")
        .arg(id, winning, status, dealt.join(','));
}

struct DragonTiger : RoomFixture<DragonTigerManager> {
    DragonTiger() : RoomFixture("dragon_tiger") {}

    void open(const QString& id) {
        timer("10");
        status(snapshot(id, "0"));
    }

    void close(const QString& id, const QString& state, const QString& winning, const QString& cards) {
        status(snapshot(id, state, winning, cards));
    }
};

TEST_F(DragonTiger, TheFirstClosedSnapshotDecidesWhetherTheRoundEnds) {
    open("3");
    // Status 2 arrives first and settles the matter: the later status 1 of the same round still
    // shows its toast but reveals no cards and asks for no result.
    close("3", "2", "0", "bl2 rs9");
    close("3", "1", "0", "bl2 rs9");
    clock.advance(10s);
    EXPECT_TRUE(room.finalCards.value().isEmpty());
    EXPECT_TRUE(http.sent("get_result").isEmpty());
    EXPECT_THAT(toasts, ElementsAre("winning: 0 , Game Id: 3", "winning: 0 , Game Id: 3"));
}

TEST_F(DragonTiger, EachRoundShowsItsOwnCardsAndRefreshesTheWalletAfterItsResult) {
    open("3");
    close("3", "1", "1", "bl2 rs9");
    clock.advance(2.2s);
    EXPECT_THAT(room.finalCards.value(), ElementsAre("bl2", "rs9"));
    EXPECT_TRUE(room.cardsUp);
    clock.advance(3.6s);
    ASSERT_EQ(http.sent("api/DragonTiger/get_result").size(), 1);
    // Code 103 reads as a loss here even with a win_amount of 5, and the toast shows the
    // diff_amount.
    http.reply("api/DragonTiger/get_result", R"({"code":103,"win_amount":5,"diff_amount":5})");
    EXPECT_THAT(toasts.last(), "Better Luck Next Time, You Lost 5");
    EXPECT_EQ(http.sent("api/User/wallet").size(), 1);
    clock.advance(5s);
    EXPECT_EQ(sockets.arguments("dragon_tiger_timer").size(), 2);

    open("4");
    close("4", "1", "0", "bpk");
    clock.advance(2.2s);
    // One dealt card leaves the second slot empty; the rs9 of round 3 must not linger there.
    EXPECT_THAT(room.finalCards.value(), ElementsAre("bpk", ""));
}

TEST_F(DragonTiger, AChipOfTheWholeWalletIsTakenOnEveryArea) {
    preferences.set("wallet", "50");
    open("3");
    room.chips.choose(1);
    room.ClickedDragon();
    room.ClickedTie();
    room.ClickedTiger();
    const auto bets = http.sent("api/DragonTiger/place_bet");
    // No bet has been answered yet, so three bets of 50 all go out against a wallet of 50. The
    // list is in click order, which makes index 1 the tie.
    ASSERT_EQ(bets.size(), 3);
    EXPECT_EQ(bets[1].field("bet"), "2");
    EXPECT_TRUE(toasts.isEmpty());
}

} // namespace
