/*
 * Two journeys take the private point rummy table through the client's screens, one as its host
 * and one as its guest. Both start from the pop-up on the point list, then read what went out on
 * the /rummy socket and who sits at the table. The sandbox plays the other person, whose arrival
 * shows only in the seats, so each journey waits for his name before it waits for the deal.
 */
#include "tests/journeys/rummy/RummyJourney.h"

namespace {

/// The private point rummy table: made from the point list with a boot, shared by its code, and joined by
/// a friend whom the sandbox seats as the code says.
struct PrivateRummy : RummyJourney {
    // Returns false while the name is missing, so it can be polled until the seat fills.
    bool seats(const QString& name) {
        for (qsizetype seat = 0; seat < table()->seats.size(); ++seat)
            if (table()->seats[seat].name == name)
                return true;
        return false;
    }

    QList<Sandbox::Event> sent(const QString& name) { return sandbox.events("/rummy", name); }
};

} // namespace

TEST_F(PrivateRummy, ATableMadeWithABootShowsItsCodeSharesItAndAFriendJoinsByIt) {
    launchInto("PointTable.trelo");
    tap("privateTableButton");
    type("privateBootField", "160");
    advance(0.3s);
    picture("private");
    tap("createPrivate");
    waitForScene("Rummy_13_Private.trelo");
    EXPECT_EQ(sandbox.calls("api/rummy/get_private_table").last().field("boot_value"), "160");
    // The scene can be up before the join has gone out, and first() needs a list that is not
    // empty.
    waitFor("the join", [&] { return !sent("get-table").isEmpty(); });
    EXPECT_EQ(sent("get-table").first().args[0].toObject()["boot_value"].toString(), "160")
        << "the table asks for the boot it was made with";

    // Cutting the five characters of the label leaves the bare code: "Code 12345" gives "12345".
    const QString code = waitForItem("tableCode")->property("text").toString().mid(QString("Code ").size());
    ASSERT_FALSE(code.isEmpty());
    tap("inviteButton");
    ASSERT_FALSE(device.shared.isEmpty());
    EXPECT_TRUE(device.shared.last().startsWith("Check out this awesome app! " + code + "/nPlease download"))
        << device.shared.last().toStdString();
    EXPECT_TRUE(sent("start-game").isEmpty()) << "alone at his table, nobody is dealt";

    const auto friendly = sandbox.createPlayer(500, {{"name", "Ravi"}});
    sandbox.control("rummyPrivate", {{"id", friendly.id}, {"code", code}});
    waitFor("the friend", [&] { return seats("Ravi"); });
    waitForDeal();
    picture("private table");
    EXPECT_TRUE(shows("inviteButton"));
    EXPECT_EQ(crowded({"seat1", "seat2", "seat3", "seat4", "seat5"},
                      {"back", "titleRoom", "soundToggle", "musicToggle", "tableCode", "inviteButton",
                       "placeholderCard", "Discard_Area", "FinishDesk", "hand"}),
              QStringList());
}

TEST_F(PrivateRummy, AWrongCodeIsRefusedAndTheRightOneSeatsThePlayer) {
    const auto host = sandbox.createPlayer(500, {{"name", "Ravi"}});
    const QString code = sandbox.control("rummyPrivate", {{"id", host.id}, {"boot", "80"}}).toString();
    ASSERT_FALSE(code.isEmpty());
    launchInto("PointTable.trelo");
    tap("privateTableButton");
    type("tableCodeField", "99999");
    tap("joinPrivate");
    waitForToast("Invalid Table Code");
    EXPECT_TRUE(shows("privatePopUp")) << "a refused code stays on the list";
    EXPECT_TRUE(sent("get-table").isEmpty());

    // No join went out for the refused code, so the first get-table event read below belongs to
    // this one.
    type("tableCodeField", code);
    tap("joinPrivate");
    waitForScene("Rummy_13.trelo");
    waitFor("the host", [&] { return seats("Ravi"); });
    // The values are compared as text: the host's boot of 80 goes out from the guest as 80.00.
    EXPECT_EQ(sent("get-table").first().args[0].toObject()["boot_value"].toString(), "80.00");
    waitForDeal();
    picture("joined");
}
