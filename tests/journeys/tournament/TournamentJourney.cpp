/*
 * Plays the rummy tournament screens from end to end against a sandbox server: the list with its
 * panels, the joining fee, and a two-round tournament up to its prizes. Items of the list are
 * found by a name that ends in the row number, so the row order the sandbox gives is part of what
 * the tests rely on. The live tournament in row 0 moves through Join, Take Seat and Check Prize,
 * and its button label is how a test knows the stage. Wallet checks read the sandbox's balance,
 * not the text on the screen.
 */
#include "engine/Scenes.h"
#include "games/rummy/tournament/TournamnetHandler.h"
#include "tests/journeys/rummy/RummyJourney.h"

namespace {

// The sandbox's list: the live one first, then one joined, one too dear, one expired and one completed.
struct Tournaments : RummyJourney {
    // Waits for the first row before handing out the shared instance, so a caller reads the
    // handler after its rows are there.
    TournamnetHandler* list() {
        waitForItem("tournamentRow0");
        return TournamnetHandler::instance;
    }

    QString button(int row) { return textOf("action" + QString::number(row)); }
    bool enabled(int row) { return waitForItem("action" + QString::number(row))->isEnabled(); }

    /// Takes the seat of the live tournament and plays its round's one deal to a declaration.
    void playTheRound() {
        // Needs a row 0 that already reads Take Seat and a script set beforehand. It stops at the
        // result, so the messages and the change of scene that follow are left to the caller.
        tap("action0");
        waitForScene("Tournament_Rummy.trelo");
        waitForDeal();
        declareNearlyDone();
        waitForResult();
    }
};

TEST_F(Tournaments, TheListShowsEveryStateAndTheInfoPanelItsRoundsAndPrizes) {
    enterLobby();
    tap("category1");
    tap("tileTournamentRummy");
    waitForScene("Select_Tournament");
    list();
    EXPECT_EQ(textOf("m_name0"), "Sunday Starter");
    EXPECT_EQ(textOf("m_registration_fee0"), "₹ 10");
    EXPECT_EQ(textOf("m_winning_amount0"), "₹ 700");
    EXPECT_EQ(textOf("m_MaxPlayer0"), "5 / 12");
    EXPECT_EQ(button(0), "Join");
    EXPECT_EQ(button(1), "Joined");
    EXPECT_FALSE(enabled(1));
    EXPECT_EQ(textOf("m_TimeText1"), "Start In: 180:00");
    EXPECT_EQ(button(2), "Join");
    EXPECT_FALSE(enabled(3)) << "expired";
    EXPECT_EQ(button(4), "Check Prize");
    advance(1s);
    // The countdown has minutes and seconds but no hours: one second off 180:00 gives 179:59.
    EXPECT_EQ(textOf("m_TimeText1"), "Start In: 179:59");
    picture("list");

    tap("info0");
    waitFor("the info panel", [&] { return list()->InfoPenal.value(); });
    EXPECT_EQ(sandbox.calls("api/rummy-tournament/info").last().field("tournament_id"), "101");
    EXPECT_TRUE(textOf("StartDate").contains(QRegularExpression(R"(^\d\d-\d\d-\d{4}$)")));
    EXPECT_EQ(textOf("RegistrationFee"), "₹ 10");
    EXPECT_EQ(textOf("infoFirst0"), "1 Positions");
    picture("info rounds");
    tap("infoTabs1");
    // Both tabs use the same item names, infoFirst0 among them, so the prize panel must be there
    // before the texts are read. Otherwise the rounds' texts could be read in its place.
    waitForItem("Prize_Penal");
    EXPECT_EQ(textOf("infoFirst0"), "1 Position");
    EXPECT_EQ(textOf("infoFirst2"), "3-6 Positions");
    // Positions 3 to 6, both included, are four places.
    EXPECT_EQ(textOf("infoThird2"), "4");
    picture("info prizes");
    tap("InfoPenalClose");
    waitUntilGone("InfoPenalPanel");

    tap("action4");
    waitFor("the winners", [&] { return list()->prize.value(); });
    advance(0.6s); // the panel settles
    EXPECT_EQ(textOf("winnerName0"), "Kabir");
    EXPECT_EQ(textOf("winnerAmount2"), "₹ 25.5");
    picture("winners");
    tap("winnersPanelClose");

    // The table goes back by the list's other name.
    open("Select Tournament");
    list();
    tap("back");
    waitForScene("HomePage.trelo");
}

TEST_F(Tournaments, JoiningPaysTheFeeOrShowsTheRefusal) {
    launchInto("Select_Tournament", 1000);
    list();
    // The button of a tournament that is too dear still reads Join and can be tapped. The refusal
    // comes after the tap and leaves the wallet at 1000.
    tap("action2");
    waitForToast("Insufficient Wallet Amount");
    EXPECT_EQ(button(2), "Join");
    EXPECT_EQ(sandbox.wallet(player), "1000.00");

    tap("action0");
    waitFor("the seat", [&] { return button(0) == "Take Seat"; });
    EXPECT_EQ(sandbox.calls("api/rummy-tournament/participate").last().field("tournament_id"), "101");
    EXPECT_EQ(sandbox.wallet(player), "990.00");
    // The prefix takes any time from 40 to 49 seconds, as the clock runs on between the joining
    // and this check.
    EXPECT_TRUE(textOf("m_TimeText0").startsWith("Start In: 00:4")) << textOf("m_TimeText0").toStdString();
    picture("joined");
}

TEST_F(Tournaments, TwoRoundsAgainstTheComputersPayThePrizes) {
    launchInto("Select_Tournament", 1000);
    list();
    tap("action0");
    waitFor("the seat", [&] { return button(0) == "Take Seat"; });

    // Set before the seat is taken, so that the deal finds it, and set again before the second
    // round.
    script("rummy_tournament", nearlyDone, scattered, {"bpj"});
    tap("action0");
    waitForScene("Tournament_Rummy.trelo");
    waitForText("Round will start in 40 sec", 10s);
    const auto join = sent("/rummy_tournament", "get-table").first();
    EXPECT_EQ(join.keys, (QStringList{"user_id", "token", "tournament_id"}));
    // toString gives an empty text for a JSON number, so this also checks that the id is sent as a
    // string.
    EXPECT_EQ(join.args[0].toObject()["tournament_id"].toString(), "101");
    picture("round start");
    EXPECT_EQ(crowded({"seat1", "seat2", "seat3", "seat4", "seat5"},
                      {"back", "titleRoom", "pointsButton", "placeholderCard", "Discard_Area", "FinishDesk"}),
              QStringList());
    waitForDeal();
    EXPECT_EQ(table()->info.value(), "Deal: 1/1  ,  Round: 1/2");
    declareNearlyDone();
    waitForResult();
    waitForToast("Round 1 Completed");
    // Over the result, the message shows in its head, clear of its frame and the seats under it.
    EXPECT_THAT(framesCrossed("toast"), testing::IsEmpty());
    picture("first round");
    // Nothing is tapped here: after a round that is not the last, the table goes back to the list
    // by itself.
    waitForScene("Select Tournament");
    list();
    // The seat is kept for the second round without joining or paying again.
    EXPECT_EQ(button(0), "Take Seat");
    EXPECT_TRUE(textOf("m_TimeText0").startsWith("Round 2 Start In : 00:5"))
        << textOf("m_TimeText0").toStdString();
    picture("between rounds");

    script("rummy_tournament", nearlyDone, scattered, {"bpj"});
    playTheRound();
    EXPECT_EQ(table()->info.value(), "Deal: 1/1  ,  Round: 2/2");
    waitForText("Congratulations!! You won!");
    // 1000 - 10 + 500 = 1490, so one fee covers both rounds.
    EXPECT_EQ(sandbox.wallet(player), "1490.00") << "the fee paid and the first prize won";
    advance(6s);
    EXPECT_EQ(Scenes::Instance->current(), "Tournament_Rummy.trelo")
        << "the final stays until the player leaves";
    picture("final");
    tap("leaveTable");
    waitForScene("HomePage.trelo");

    open("Select_Tournament");
    list();
    EXPECT_EQ(button(0), "Check Prize");
    tap("action0");
    waitFor("the winners", [&] { return list()->prize.value(); });
    advance(0.6s);
    EXPECT_EQ(textOf("winnerName0"), player.name);
    EXPECT_EQ(textOf("winnerAmount0"), "₹ 500");
    picture("prizes");
}

} // namespace
