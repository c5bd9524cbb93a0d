/*
 * Takes a jackpot room from its first timer event through open and closed snapshots. Until that
 * timer arrives snapshots have no effect, so every test that needs a running round sends the timer
 * first. The rest covers the crowd's growing totals, the cards shown after a close, the result and
 * wallet requests, and the history row.
 */
#include "games/cardrooms/jackpotteenpatti/JPTSocketManager.h"
#include "games/cardrooms/tests/RoomFixture.h"

namespace {

using testing::ElementsAre;

QString snapshot(const QString& id, const QString& status, const QString& winning = "",
                 const QString& cards = "") {
    QStringList dealt;
    for (const QString& card : cards.split(' ', Qt::SkipEmptyParts))
        dealt += QString(R"({"card":"%1"})").arg(card);
    return QString(R"({"game_data":[{"id":"%1","winning":"%2","status":"%3"}],"game_cards":[%4],)"
                   R"("last_winning":[{"winning":"5"},{"winning":"9"}]})")
        .arg(id, winning, status, dealt.join(','));
}

struct JackpotTeenPatti : RoomFixture<JPTSocketManager> {
    JackpotTeenPatti() : RoomFixture("jackpot") {}
};

TEST_F(JackpotTeenPatti, SnapshotsBeforeTheFirstTimerChangeNothing) {
    status(snapshot("12", "0"));
    EXPECT_FALSE(preferences.has("jptid"));
    room.placebetanim(2);
    // The wallet holds 1000.00 at this point, so this toast does not by itself mean that the
    // player is short of money.
    EXPECT_THAT(toasts, ElementsAre("Insuffiecient Balance"));
    room.chips.choose(0);
    timer("9");
    status(snapshot("12", "0"));
    EXPECT_EQ(preferences.text("jptid"), "12");
}

TEST_F(JackpotTeenPatti, TheCrowdsTotalsGrowByTensWithEachSnapshotOfARound) {
    timer("9");
    status(snapshot("12", "0"));
    status(snapshot("12", "0"));
    for (const AreaRow& area : room.areas.rows) {
        // The limits belong to the two snapshots sent above, since each snapshot of a round adds
        // to the totals.
        EXPECT_EQ(area.total % 10, 0);
        EXPECT_GE(area.total, 10);
        EXPECT_LE(area.total, 140);
    }
}

TEST_F(JackpotTeenPatti, AShortHandLeavesItsMissingCardsFaceDownAndStillAsks) {
    timer("9");
    status(snapshot("12", "0"));
    status(snapshot("12", "1", "2", "rp8 xx9"));
    clock.advance(2.1s);
    // The hand always has three slots. The unreadable xx9 and the card that was never sent both
    // end up as an empty name.
    EXPECT_THAT(room.cardsSpriteList.value(), ElementsAre("rp8", "", ""));
    clock.advance(6.5s);
    ASSERT_EQ(http.sent("api/jackpot/get_result").size(), 1);
    http.reply("api/jackpot/get_result", R"({"code":101})");
    EXPECT_EQ(http.sent("api/User/wallet").size(), 1);
    clock.advance(2.1s);
    // The unknown value 9 keeps its slot with an empty text instead of being dropped, so later
    // rounds would not shift.
    ASSERT_EQ(room.history.rows.size(), 2);
    EXPECT_EQ(room.history.rows[0].text, "PURE SEQ");
    EXPECT_EQ(room.history.rows[1].text, "") << "a value outside 1 to 6 names no hand";
    EXPECT_TRUE(log.has("a past winning that the room does not know: 9"));
}

} // namespace
