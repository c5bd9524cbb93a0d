/*
 * Drives the two old Ludo clients against the fixture's sockets and HTTP, checking the exact
 * messages they send and what the lobby makes of a reply. The settings and the login carry
 * different ids and tokens, so the expectations also show which source a client used.
 */
#include "games/ludo/legacy/ApiManager.h"
#include "games/ludo/legacy/LudoManager.h"
#include "uikit/tests/KitFixture.h"

namespace {

class Legacy : public KitFixture {
protected:
    Legacy() { logIn(); }

    // Held as a member so that the configuration lasts through each test. The API address ends in
    // a slash because the client appends its path directly.
    Subscription settings = Configuration::install({.BaseUrl = "https://admin.test/",
                                                    .BaseSocketUrl = "https://live.test",
                                                    .TokenLoginHeader = QString(128, 'a'),
                                                    .all = {{"LudoOldSocketUrl", "https://old.test"},
                                                            {"LudoOldApiUrl", "https://old.test/"},
                                                            {"LudoOldUserId", "41"},
                                                            {"LudoOldToken", "form-token"},
                                                            {"LudoOldHeaderToken", "header-token"}}});
};

TEST_F(Legacy, TheOldTableAsksForATableOnConnectingAndSendsRolls) {
    LudoManager old;
    old.selectedBootAmount = "50";
    old.Play();
    EXPECT_THAT(sockets.openNames(), testing::ElementsAre("/ludo_old"));
    sockets.connect();
    // The user id and token come from the login, not from LudoOldUserId or LudoOldToken.
    EXPECT_THAT(sockets.arguments("get-table"),
                testing::ElementsAre(
                    R"({"user_id":"7","token":"secret-token","boot_value":"50","invite_code":"123"})"));
    old.SendDiceRollong(3);
    // Sends the roll of 5 expected below before the socket goes.
    old.Disconnect();
    EXPECT_THAT(
        sockets.arguments("message"),
        testing::ElementsAre(R"({"user_id":"7","token":"secret-token","diceValue":"3","counter":"123"})",
                             R"({"user_id":"7","token":"secret-token","diceValue":"5","counter":"123"})"));
    EXPECT_TRUE(sockets.openNames().isEmpty());
}

TEST_F(Legacy, TheOldLobbyPostsItsOwnTokensAndListsTwoDecimals) {
    ApiManager lobby;
    lobby.noOfPlayers = 4;
    lobby.GetLobby();
    const auto sent = http.sent("api/ludo/get_table_master");
    // Stops the test here if nothing was sent, since first() needs an element.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().field("user_id"), "41");
    EXPECT_EQ(sent.first().field("token"), "form-token");
    EXPECT_EQ(sent.first().field("no_of_players"), "4");
    EXPECT_THAT(sent.first().headers,
                testing::Contains(std::pair<QString, QString>("Token", "header-token")));
    http.reply("api/ludo/get_table_master",
               R"({"code":200,"message":"ok","table_data":[{"boot_value":"12.5","no_of_players":"4"}]})");
    ASSERT_EQ(lobby.listofroom.value().size(), 1);
    // 12.5 is padded to two decimals, and 12.5 times 4 players gives 50.00.
    EXPECT_EQ(lobby.listofroom.value().first().toMap()["entryFee"], "12.50");
    EXPECT_EQ(lobby.listofroom.value().first().toMap()["winningAmount"], "50.00");
}

} // namespace
