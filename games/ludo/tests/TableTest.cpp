/*
 * Runs the offline game's manager from stored preferences and from events written as a table
 * server would send them. The dashboard tests set preferences first and then call `start`, since
 * the manager takes them up at its start. The served tests call `startServed`, then `join`, and
 * pass JSON through the receiver's own entry point, so parsing and checking are covered too. The
 * last test stands apart and builds the launcher configuration from settings alone.
 */
#include "engine/platform/Preferences.h"
#include "games/ludo/GameManagerOffline.h"
#include "games/ludo/OrvantGameManager.h"
#include "uikit/tests/KitFixture.h"

#include <QJsonDocument>

namespace {

class Table : public KitFixture {
protected:
    Table() { logIn("1000.00"); }

    // Calling this again acts as a new launch over the same preferences. The new manager is built
    // while the previous one still exists, which is destroyed on the assignment.
    void start() {
        manager = std::make_unique<GameManagerOffline>();
        manager->Start();
    }

    /// A match that a table server leads, as its socket would set up.
    void startServed() {
        start();
        manager->engine.remote = true;
    }

    /// Hands an event to the scene as the table server's socket would.
    void receive(const QString& en, const QJsonObject& data) {
        manager->engine.receiver.ReciveData(
            QJsonDocument(QJsonObject{{"en", en}, {"data", data}}).toJson(QJsonDocument::Compact));
    }

    // Seats are numbered from 0 without gaps, and this player sits on seat 0. `players` sets both
    // the rows sent and `maxPlayerCount`, so the two agree.
    void join(int players = 2) {
        QJsonArray info;
        for (int seat = 0; seat < players; ++seat)
            info += QJsonObject{{"playerSeatIndex", seat},
                                {"userId", QString::number(seat)},
                                {"username", "P" + QString::number(seat)}};
        receive("JOIN_TABLE",
                {{"playerInfo", info}, {"thisPlayerSeatIndex", 0}, {"maxPlayerCount", players}});
    }

    std::unique_ptr<GameManagerOffline> manager;
};

TEST_F(Table, TheDashboardMirrorsTheWalletAndKeepsItsDefaultsWhenTheStoreIsSpoilt) {
    struct Case {
        QString wallet;
        QString avatars;
        int chips;
    };
    // Fractions are cut, so 149.99 gives 149 chips. Text that is no number, an empty wallet and a
    // negative one all give 0.
    const QList<Case> cases{
        {"149.99", "", 149},
        {"abc", R"({"players":[{"isActive":true}]})", 0}, // too short for eight avatars
        {"", "not json", 0},
        {"-5", "", 0},
    };
    for (const Case& entry : cases) {
        preferences.set("wallet", entry.wallet);
        // The stale 300 shows that the start overwrites the stored total with the wallet's value.
        preferences.set("Totalchips", "300");
        // An entry without avatars leaves the store as it is, so the last entry runs on what the
        // earlier ones left there.
        if (!entry.avatars.isEmpty())
            preferences.set("AvatarDetails", entry.avatars);
        start();
        EXPECT_EQ(manager->dashBoardManager.chips, entry.chips) << entry.wallet;
        EXPECT_EQ(preferences.integer("Totalchips"), entry.chips);
        EXPECT_EQ(manager->dashBoardManager.owned.value().size(), 8);
        EXPECT_EQ(manager->dashBoardManager.playerAvtarNO, 0);
    }
}

TEST_F(Table, TheFirstDashboardWritesEveryAbsentDefaultAndKeepsThoseStored) {
    // Nothing but the login precedes this start, so the values below are those the dashboard
    // writes itself. They are stored as text: "0", "false" and "On".
    start();
    for (const char* key : {"avtarNo", "gamePlayed", "gameWon", "gameLoss"})
        EXPECT_EQ(preferences.text(key), "0") << key;
    for (const char* key : {"classicFTUE", "diceFTUE", "numberFTUE"})
        EXPECT_EQ(preferences.text(key), "false") << key;
    for (const char* key : {"isMusic", "isSound", "isVibrate"})
        EXPECT_EQ(preferences.text(key), "On") << key;

    // A default may only fill a gap. Writing it at every start would reset the chosen avatar and
    // show a finished introduction again.
    preferences.set("avtarNo", "3");
    preferences.set("diceFTUE", "true");
    start();
    EXPECT_EQ(preferences.text("avtarNo"), "3");
    EXPECT_EQ(preferences.text("diceFTUE"), "true");
}

TEST_F(Table, AFeeEqualToTheChipsIsTakenAndTheLastChipsBuyAnAvatar) {
    preferences.set("wallet", "500");
    start();
    auto& board = manager->dashBoardManager;
    // The purchase takes the chips from 500 to exactly 0, so having just enough is enough. The
    // next avatar then meets an empty balance and raises the alert.
    board.ClickOnButton(2);
    EXPECT_EQ(board.chips, 0);
    EXPECT_EQ(board.playerAvtarNO, 2);
    EXPECT_TRUE(QString(preferences.text("AvatarDetails")).contains('\n')); // indented
    board.ClickOnButton(3);
    EXPECT_TRUE(board.balanceAlertShown);

    // The wallet is rewritten before the restart, because the dashboard takes its chips from it.
    preferences.set("wallet", "50");
    start();
    // Mode and seats are chosen before the fee starts the match. Four seats at 50 make the prize
    // of 200, and the player's own 50 uses up the wallet.
    manager->dashBoardManager.ClickOnGameModeButton("DICE");
    manager->dashBoardManager.ClickOnPlayerButton(4);
    manager->dashBoardManager.ClickOnPLayButton(50);
    EXPECT_EQ(manager->dashBoardManager.chips, 0);
    EXPECT_EQ(manager->engine.prize, 200);
    // The mode also has to reach the launcher's shared instance, which lives on outside this
    // manager.
    EXPECT_EQ(OrvantSDK::OrvantGameManager::instance().sdkConfig.data.lobbyData.gameModeName, "DICE");
}

TEST_F(Table, EventsThatNameImpossibleSeatsTokensOrButtonsAreSkipped) {
    startServed();
    join();
    ASSERT_TRUE(manager->boardShown);
    // A valid turn comes first, so that there is a state which the faulty events could spoil.
    receive("USER_TURN_START", {{"startTurnSeatIndex", 0}, {"diceValue", 4}});
    // Each entry has one value out of range or missing, such as seat 7 at a table of two, a die of
    // 9 or token 5 of four. The second MOVE_TOKEN names a real token and fails only in its score
    // row: the event has to be refused as a whole, before the token sets off.
    const QList<std::pair<QString, QJsonObject>> faults{
        {"USER_TURN_START", {{"startTurnSeatIndex", 7}}},
        {"DICE_ANIMATION_STARTED", {{"startTurnSeatIndex", 0}, {"diceValue", 9}}},
        {"MOVE_TOKEN", {{"tokenMove", 5}, {"movementValue", 3}}},
        {"MOVE_TOKEN",
         {{"tokenMove", 0},
          {"movementValue", 3},
          {"updatedScore", QJsonArray{QJsonObject{{"seatIndex", 6}}}}}},
        {"LEAVE_TABLE", {{"playerSeatIndex", -1}}},
        {"TURN_MISSED", {{"playerSeatIndex", 1}, {"totalTurnMissCounter", 12}}},
        {"SCORE_CHECK", {{"seatIndex", 0}, {"tokenIndex", 4}}},
        {"SHOW_POPUP",
         {{"popupType", "commonPopup"}, {"buttonCounts", 4}, {"button_text", QJsonArray{"OK"}}}},
        {"JOIN_TABLE", {{"maxPlayerCount", 3}}},
        {"BATTLE_FINISH", {{"payload", QJsonObject{{"players", QJsonArray{QJsonObject{{"seatIndex", 8}}}}}}}},
    };
    for (const auto& [en, data] : faults) {
        // Some event names occur twice, so an earlier line in the log could pass for this one's.
        log.all.clear();
        receive(en, data);
        EXPECT_TRUE(log.has("Skipped a " + en)) << en.toStdString();
    }
    // The 3 s give a move or turn wrongly started by a skipped event time to show. The turn, the
    // table size and the tokens must be as they were before the faults.
    clock.advance(3s);
    EXPECT_EQ(manager->engine.currentSeat(), 0);
    EXPECT_EQ(manager->engine.receiver.maxPlayer, 2);
    EXPECT_FALSE(manager->LudoNumberUiManager.popUpShown);
    EXPECT_FALSE(manager->engine.resultShown);
    for (auto* token : manager->engine.allTokens())
        EXPECT_LE(token->myLastBoxIndex, 0);
}

TEST_F(Table, ATopToastShowsForItsTimeAndAMoveWalksTheNamedToken) {
    startServed();
    join();
    receive("SHOW_POPUP", {{"popupType", "topToastPopup"}, {"message", "Your turn is next"}});
    EXPECT_EQ(manager->LudoNumberUiManager.topToast, "Your turn is next");
    receive("USER_TURN_START", {{"startTurnSeatIndex", 0}, {"diceValue", 6}});
    receive("MOVE_TOKEN", {{"tokenMove", 2},
                           {"movementValue", 6},
                           {"updatedScore", QJsonArray{QJsonObject{{"seatIndex", 0}, {"score", 6}}}}});
    // This one wait covers both the toast's time and the token's walk.
    clock.advance(6.6s);
    EXPECT_EQ(manager->LudoNumberUiManager.topToast, "");
    // The 6 is spent on leaving the yard, so the token ends on index 0 and not on 6. The score of
    // 6 comes from the event's `updatedScore`.
    EXPECT_EQ(manager->engine.tokensOf(0)[2]->myLastBoxIndex, 0);
    EXPECT_EQ(manager->engine.placeView(0)->score, 6);
}

TEST(LauncherConfiguration, ValuesAreEscapedInTheirFixedOrderAndTheTokenIsMasked) {
    LogLines log;
    Preferences preferences;
    Settings settings;
    settings.BaseSocketUrl = "https://live.test";
    // The name holds quotes, a comma and backslashes. In a raw string the last part is a literal
    // backslash followed by `u0001`, so the text must come back exactly as typed, with nothing
    // decoded on the way.
    settings.all = {{"LudoUserName", R"(Asha "Ace", \ \u0001)"},
                    {"LudoAuthToken", "tok-123456"},
                    {"LudoServerType", 1},
                    {"LudoServerUrls", QJsonArray{"https://live.test", "https://dev.test"}},
                    {"LudoServerPorts", QJsonArray{0, 3002}},
                    {"LudoIsFTUE", true}};
    const auto installed = Configuration::install(settings);
    const OrvantSDK::OrvantGameManager launcher;
    const auto& data = launcher.sdkConfig.data;
    EXPECT_EQ(data.selfUserDetails.displayName, settings.all["LudoUserName"].toString());
    // Server type 1 picks the second entry of both lists. The port arrives as text although it was
    // set as a number.
    EXPECT_EQ(data.socketDetails.hostURL, "https://dev.test");
    EXPECT_EQ(data.socketDetails.portNumber, "3002");
    // The settings name none of these three, so they show the values used by default.
    EXPECT_EQ(data.lobbyData.minPlayer, 2);
    EXPECT_EQ(data.lobbyData.winningAmount, 18);
    EXPECT_EQ(data.lobbyData.moneyMode, "texas");
    EXPECT_TRUE(data.lobbyData.IsFTUE);
    EXPECT_TRUE(launcher.sdkConfigJsonString.contains(R"("IsFTUE":true)"));
    const QString text = launcher.sdkConfigJsonString;
    // Comparing positions in the text pins the order of the keys, which the parsed data would not
    // show.
    EXPECT_LT(text.indexOf("\"accessToken\""), text.indexOf("\"projectType\""));
    EXPECT_LT(text.indexOf("\"_id\""), text.indexOf("\"gameModeId\""));
    EXPECT_LT(text.indexOf("\"maxEntryFee\""), text.indexOf("\"minEntryFee\""));
    // `log` was created at the top of the test, so it catches this line. The text goes in whole,
    // and the token must not come out of the log.
    Log::info("configuration " + text);
    EXPECT_FALSE(log.has("tok-123456"));

    OrvantSDK::OrvantGameManager broken;
    // The JSON breaks off after its first key. The configuration must still be usable, with the
    // mode at CLASSIC, and the failure must be logged.
    broken.CallBackMethod("{\"data\":");
    EXPECT_EQ(broken.sdkConfig.data.lobbyData.gameModeName, "CLASSIC");
    EXPECT_TRUE(log.has("did not parse"));
}

} // namespace
