/*
 * Drives the whole crash screen through fakes: server events enter through `sockets`, replies
 * through `http`, and time through `clock`. The usual order is a countdown, a bet, a flight record
 * and then the clock, after which a test reads the panels, the flight view, the toasts or the
 * stored preferences. The local crash comes from advancing the clock and is separate from the
 * server's Blast event, so a test can use either one alone. Requests stay open until a test
 * answers or drops them, which holds a panel in its waiting state.
 */
#include "games/crash/AviatorManager.h"

#include "account/AccountServices.h"
#include "uikit/tests/KitFixture.h"

namespace {

using testing::ElementsAre;
using State = BetPanel::State;
using Phase = YAxisMovement::Phase;

constexpr auto placeBet = "api/aviator/place_bet";
constexpr auto cancelBet = "api/aviator/cancelBet";
constexpr auto redeem = "api/aviator/redeem";

/// The crash screen's manager on a fake live table: the test feeds the server's events and answers.
struct Aviator : KitFixture {
    Aviator() {
        logIn();
        manager.Start();
        sockets.connect();
    }

    // The default round is the same 7 that `flight` uses, so a bet placed after `countdown()`
    // rides a plain `flight`.
    void countdown(const QString& round = "7", const QString& seconds = "5") {
        sockets.receive("next_game_id", round);
        sockets.receive("aviator_timer", seconds);
    }

    void flight(double crash, double seconds, int round = 7) {
        sockets.receive("Game",
                        QString(R"({"time":%1,"game_id":%2,"sec":%3})").arg(crash).arg(round).arg(seconds));
    }

    /// Taps bet and answers with the bet id.
    void place(BetPanel& panel, int id) {
        // A recorded bet makes the panel refresh the wallet, so two requests need answers. The
        // balance is 990.00 whatever the stake; the cancel test finds it in the preferences.
        panel.putbetbutton();
        http.reply(placeBet,
                   QString(R"({"result":{"id":%1},"code":200,"message":"Success"})").arg(id).toUtf8());
        answerWallet("990.00");
    }

    void answerWallet(const QString& wallet) {
        http.reply("User/wallet",
                   QString(R"({"wallet":"%1","code":200,"message":"Success"})").arg(wallet).toUtf8());
    }

    qsizetype losses() const { return toasts.filter("You Lost!!! Better Luck next time...").size(); }

    AccountServices account;
    AviatorManager manager;
    BetPanel& first = manager.panel1;
    BetPanel& second = manager.panel2;
};

TEST_F(Aviator, OpensTheTableAsksForTheRoundAndPresetsThePanels) {
    EXPECT_THAT(sockets.openNames(), ElementsAre("/aviator"));
    EXPECT_THAT(sockets.arguments("Game"), ElementsAre("\"Game\""));
    EXPECT_EQ(first.bet_text, "10");
    EXPECT_EQ(first.put_bet_amount, "Bet \n10");
    EXPECT_EQ(second.bet_text, "1000");
    // The preset of 10 is also the step, so plus makes 20. Its caption breaks the line before the
    // space, the preset's after it.
    first.plus();
    EXPECT_EQ(first.put_bet_amount, "Bet\n 20");
    EXPECT_EQ(http.sent("aviator_GameHistory").size(), 1);
    EXPECT_EQ(http.sent("aviatorHistory").size(), 1);
    EXPECT_EQ(http.sent("aviator_myHistory").size(), 0);
}

TEST_F(Aviator, WithoutARoundIdABetIsNotSent) {
    first.putbetbutton();
    EXPECT_THAT(toasts, ElementsAre("Please wait for next round"));
    EXPECT_TRUE(http.sent(placeBet).isEmpty());
    EXPECT_EQ(first.state, State::Idle);
}

TEST_F(Aviator, TheCountdownShowsItsPictureAndSkipsTextsWithoutOne) {
    countdown("7", "5");
    EXPECT_EQ(manager.countdownPicture, 4);
    // 0 would need picture -1, 11 lies past the last picture, and the other two are no numbers.
    // The text is still kept in `time`, which the flight view's reset reads.
    for (const char* text : {"0", "11", "soon", ""}) {
        sockets.receive("aviator_timer", text);
        EXPECT_EQ(manager.countdownPicture, 4) << text;
        EXPECT_EQ(manager.time, text);
    }
}

TEST_F(Aviator, AFlightFarBeyondAnyRealOneStillHasAFewMarksOnEachAxis) {
    countdown();
    flight(1e30, 3);
    clock.advance(1.5s);
    EXPECT_EQ(manager.y_axis_object.phase, Phase::Flying);
    // At most five steps fit into the span and five more are laid beyond it; with the origin that
    // makes 11 marks.
    EXPECT_LE(manager.y_axis_object.multiplierMarks.value().size(), 12);
    EXPECT_LE(manager.y_axis_object.timeMarks.value().size(), 12);
    clock.advance(2s);
    EXPECT_EQ(manager.y_axis_object.phase, Phase::Crashed);
}

TEST_F(Aviator, TheMultiplierClimbsToTheCrashOnTheLabelAndThePanels) {
    countdown();
    place(first, 3);
    flight(2.5, 3);
    EXPECT_EQ(first.state, State::Flying);
    EXPECT_THAT(sound.played, testing::Contains("plane-takeoff.wav"));
    // Half of the 3 seconds gives half of the climb: 1 + 1.5 * 0.5 = 1.75, and 17.5 for the stake
    // of 10.
    clock.advance(1.5s);
    EXPECT_EQ(manager.amount, "1.75x");
    EXPECT_TRUE(manager.amountShown);
    EXPECT_EQ(first.multiply_text, "17.5");
    EXPECT_EQ(manager.y_axis_object.phase, Phase::Flying);

    // No Blast event is sent: the local clock alone ends the flight and loses the bet.
    clock.advance(1.5s);
    EXPECT_EQ(manager.amount, "2.50x");
    EXPECT_EQ(manager.y_axis_object.phase, Phase::Crashed);
    EXPECT_EQ(first.state, State::Idle);
    EXPECT_EQ(losses(), 1);
}

TEST_F(Aviator, ACashOutSendsTheMultiplierShownAndOnlyASuccessIsAWin) {
    countdown();
    place(first, 3);
    flight(3, 10);
    // Two of ten seconds on the way to 3 give 1 + 2 * 0.2 = 1.4.
    clock.advance(2s);
    const float shown = manager.multiply_timer;
    EXPECT_EQ(manager.amount, multiplierText(shown));
    first.reddembutton();
    first.reddembutton();
    ASSERT_EQ(http.sent(redeem).size(), 1);
    EXPECT_EQ(http.sent(redeem).last().field("amount"), "1.4");
    EXPECT_EQ(http.sent(redeem).last().field("bet_id"), "3");

    // The flight has eight seconds left, so the refused bet rides on and can be cashed again.
    http.reply(redeem, R"({"code":406,"message":"Too late","user_winning_amt":0,"admin_winning_amt":0})");
    EXPECT_THAT(toasts, ElementsAre("Too late"));
    EXPECT_EQ(first.state, State::Flying);

    first.reddembutton();
    http.reply(redeem, R"({"code":200,"data":{"wallet":1004},"user_winning_amt":150,"admin_winning_amt":0})");
    EXPECT_EQ(toasts.last(), "Congratulation you win 150");
    EXPECT_EQ(first.state, State::Idle);
    clock.advance(10s);
    EXPECT_EQ(losses(), 0);
}

TEST_F(Aviator, ARefusedCashOutAfterTheCrashIsALossWithoutAWin) {
    countdown();
    place(first, 3);
    flight(3, 2);
    clock.advance(1s);
    first.reddembutton();
    // The crash came at 2 seconds, with the request out since 1. The panel waits for the answer
    // instead of counting the bet as lost.
    clock.advance(1.5s);
    EXPECT_EQ(first.state, State::CashingOut);
    http.drop(redeem);
    EXPECT_EQ(first.state, State::Idle);
    EXPECT_TRUE(toasts.filter("Congratulation").isEmpty());
}

TEST_F(Aviator, ACancelStandsUntilTheServerTakesTheBetBack) {
    countdown();
    place(first, 3);
    first.cancelbetbutton();
    // A dropped request tells nothing about the bet, so it stands with its id. No toast comes from
    // it, as the next check of the toasts shows.
    http.drop(cancelBet);
    EXPECT_EQ(first.state, State::Placed);
    EXPECT_EQ(first.bet_id, 3);

    first.cancelbetbutton();
    EXPECT_EQ(http.sent(cancelBet).last().field("bet_id"), "3");
    http.reply(cancelBet, R"({"message":"Not now","code":406})");
    EXPECT_THAT(toasts, ElementsAre("Not now"));
    EXPECT_EQ(first.state, State::Placed);
    EXPECT_EQ(preferences.text("wallet"), "990.00");

    first.cancelbetbutton();
    http.reply(cancelBet, R"({"message":"Success","data":{"wallet":1000},"code":200})");
    EXPECT_EQ(first.state, State::Idle);
    EXPECT_EQ(first.bet_id, 0);
    EXPECT_EQ(preferences.text("wallet"), "1000");
    EXPECT_EQ(first.coins_text, "1000");
}

TEST_F(Aviator, ACancelStoresTheServersBalanceToTheCent) {
    countdown();
    place(first, 3);
    first.cancelbetbutton();
    // In single precision this balance would become 1234567.875.
    http.reply(cancelBet, R"({"message":"Success","data":{"wallet":"1234567.89"},"code":200})");
    EXPECT_EQ(preferences.text("wallet"), "1234567.89");
}

TEST_F(Aviator, ACrashLosesOnlyTheBetThatRode) {
    countdown("7");
    place(first, 3);
    flight(3, 4);
    // The next round is named while flight 7 is in the air, so the second bet is for round 8 and
    // must wait.
    sockets.receive("next_game_id", "8");
    place(second, 4);
    EXPECT_EQ(http.sent(placeBet).last().field("game_id"), "8");
    EXPECT_EQ(second.state, State::Placed);

    clock.advance(4.1s);
    EXPECT_EQ(losses(), 1);
    EXPECT_EQ(first.state, State::Idle);
    EXPECT_EQ(second.state, State::Placed);
    EXPECT_EQ(second.bet_id, 4);

    // Leaves time for the explosion of 2.3 seconds and the four countdown steps of 0.99, so the
    // view is ready for flight 8.
    clock.advance(10s);
    flight(2, 4, 8);
    EXPECT_EQ(second.state, State::Flying);
}

TEST_F(Aviator, OnePanelHoldsOneBetWhateverTapsOrAutoBetSay) {
    countdown();
    first.putbetbutton();
    first.putbetbutton();
    EXPECT_EQ(http.sent(placeBet).size(), 1);
    http.reply(placeBet, R"({"result":{"id":3},"code":200})");

    first.autoBet = true;
    // The bet still waits for its flight, so the panel is taken and this auto-bet is dropped, not
    // postponed.
    sockets.receive("Blast", "1.00");
    EXPECT_EQ(http.sent(placeBet).size(), 1);
    EXPECT_EQ(first.bet_id, 3);

    // A bet that still rides is settled before auto-bet places the next.
    second.autoBet = true;
    place(second, 4);
    flight(2, 3);
    sockets.receive("Blast", "2.00");
    EXPECT_EQ(http.sent(placeBet).size(), 2);
    // The local crash at 3 seconds settles both bets, and each panel then places its own auto-bet,
    // the first panel before the second.
    clock.advance(3.1s);
    const auto bets = http.sent(placeBet);
    ASSERT_EQ(bets.size(), 4);
    EXPECT_EQ(bets[2].field("amount"), "10");
    EXPECT_EQ(bets[3].field("amount"), "1000");
}

TEST_F(Aviator, ANewFlightRecordCancelsTheOldOnesCrash) {
    countdown();
    flight(2, 5);
    clock.advance(1s);
    flight(4, 10, 8);
    // Six seconds in, the first flight's crash at 5 has passed without effect. The second one is
    // due at 1 + 10 = 11.
    clock.advance(5s);
    EXPECT_NE(manager.y_axis_object.phase, Phase::Crashed);
    EXPECT_TRUE(manager.flying);
    clock.advance(5s);
    EXPECT_EQ(manager.y_axis_object.phase, Phase::Crashed);
}

TEST_F(Aviator, AFlightThatIsAlreadyOverLosesAtOnceOnlyWhatRodeIt) {
    countdown();
    place(first, 3);
    // A length of 0 puts the crash at take-off, without any move of the clock.
    flight(1, 0);
    EXPECT_EQ(manager.y_axis_object.phase, Phase::Crashed);
    EXPECT_EQ(losses(), 1);
    EXPECT_EQ(first.state, State::Idle);
    EXPECT_EQ(second.state, State::Idle);
    // The view's reset would clear this only after 2.3 seconds, and no time has passed.
    EXPECT_FALSE(manager.game_start);
}

TEST_F(Aviator, TheResetEndsAfterACountdownWithoutAPictureAndTheNextFlightStarts) {
    for (const char* last : {"0", ""}) {
        // Both texts lead to -1, so the reset has neither a picture nor countdown steps and ends
        // 2.3 seconds after the crash.
        sockets.receive("aviator_timer", last);
        flight(2, 2);
        clock.advance(2.1s);
        ASSERT_EQ(manager.y_axis_object.phase, Phase::Crashed) << last;
        clock.advance(2.4s);
        EXPECT_FALSE(manager.game_start) << last;
        EXPECT_FALSE(manager.y_axis_object.start_game) << last;
        EXPECT_TRUE(manager.waiting) << last;
        flight(2, 2);
        clock.advance(0.05s);
        EXPECT_EQ(manager.y_axis_object.phase, Phase::Flying) << last;
        clock.advance(5s);
    }
}

TEST_F(Aviator, AFlightDuringTheResetsCountdownStartsItsPicturesWhenTheCountdownEnds) {
    sockets.receive("aviator_timer", "3");
    flight(2, 1);
    // The crash came at 1 second and the explosion ended at 3.3. Two steps of 0.99 seconds follow,
    // so at 3.5 the countdown still runs, until 5.28.
    clock.advance(1.1s + 2.4s);
    flight(2, 5);
    clock.advance(0.1s);
    EXPECT_EQ(manager.y_axis_object.phase, Phase::Idle);
    EXPECT_TRUE(manager.game_start);
    // Now at 5.6 seconds: the pictures start late, while the flight of 5 seconds still has 2.9 to
    // go.
    clock.advance(2s);
    EXPECT_EQ(manager.y_axis_object.phase, Phase::Flying);
}

TEST_F(Aviator, MalformedEventsAreLoggedAndChangeNothing) {
    countdown();
    // In order: no JSON, no object, members missing, a text that is no number, and a round beyond
    // the range of an int.
    for (const char* record : {"Game", "[]", R"({"time":2})", R"({"time":"x","game_id":1,"sec":1})",
                               R"({"time":2,"game_id":4294967296,"sec":1})"})
        sockets.receive("Game", record);
    EXPECT_FALSE(manager.game_start);
    EXPECT_TRUE(log.has("Failed to cast data to Dictionary<string, object>"));
    clock.advance(1s);
    EXPECT_EQ(manager.y_axis_object.phase, Phase::Idle);
}

TEST_F(Aviator, OthersWearTheServersAvatarsButItsLastAndThePlayerHisOwnPicture) {
    QVariantList avatars;
    for (const QColor colour : {Qt::red, Qt::green, Qt::blue}) {
        QImage avatar(4, 4, QImage::Format_RGB32);
        avatar.fill(colour);
        avatars += avatar;
    }
    account.pictures.avatar = avatars;
    AviatorHistory& history = manager.history;
    http.reply("aviator_GameHistory", R"({"code":200,"game_data":[]})"); // the screen's own, at its start
    history.GetGameHistory();
    QByteArray rows =
        R"({"code":200,"game_data":[{"user_id":")" + Configuration::GetId().toUtf8() + R"(","name":"Me"})";
    for (int row = 0; row < 40; ++row)
        rows += R"(,{"user_id":"900","name":"Other"})";
    http.reply("aviator_GameHistory", rows + "]}");
    ASSERT_EQ(history.all_history.size(), 41);
    EXPECT_TRUE(history.all_history[0].mine);
    EXPECT_FALSE(history.all_history[0].avatar.isValid());
    QSet<QRgb> worn;
    for (int row = 1; row < history.all_history.size(); ++row)
        worn += history.all_history[row].avatar.value<QImage>().pixel(0, 0);
    EXPECT_EQ(worn, (QSet<QRgb>{QColor(Qt::red).rgb(), QColor(Qt::green).rgb()}));

    // With one avatar or none there is nothing to draw from: the kit's portrait shows.
    account.pictures.avatar = QVariantList{avatars[0]};
    history.GetGameHistory();
    http.reply("aviator_GameHistory", R"({"code":200,"game_data":[{"user_id":"900","name":"Other"}]})");
    ASSERT_EQ(history.all_history.size(), 1);
    EXPECT_FALSE(history.all_history[0].avatar.isValid());
}

TEST_F(Aviator, OverlappingHistoryRefreshesKeepOnlyTheNewestRows) {
    const QByteArray one = R"({"game_data":[{"name":"Asha","amount":"10","winning_amount":"0"}],"code":200})";
    const QByteArray two = R"({"game_data":[{"name":"Ravi","amount":"50","winning_amount":"75"},
                                             {"name":"Mina","amount":"20","winning_amount":"0"}],"code":200})";
    manager.history.GetGameHistory();
    http.reply("aviator_GameHistory", one);
    http.reply("aviator_GameHistory", two);
    ASSERT_EQ(manager.history.all_history.size(), 2);
    EXPECT_EQ(manager.history.all_history[0].name, "Ravi");
    EXPECT_TRUE(manager.history.all_history[0].paid);
    // The number of rows, not the sum of their amounts.
    EXPECT_EQ(manager.history.all_bet_amount, "2");

    http.reply("aviatorHistory",
               R"({"game_data":[{"blast_time":"1.24"},{"blast_time":"12.65"}],"code":200})");
    EXPECT_EQ(manager.history.last_blasts[1].text, "12.65");
    EXPECT_EQ(manager.history.last_blasts[1].tier, 2);
    EXPECT_EQ(manager.history.last_blasts[2].text, "");

    manager.history.GetBlastHistory();
    http.reply("aviatorHistory", R"({"game_data":[{"blast_time":"3.08"}],"code":200})");
    EXPECT_EQ(manager.history.last_blasts[0].text, "3.08");
    // A shorter reply overwrites the front entries only; the older text stays behind them.
    EXPECT_EQ(manager.history.last_blasts[1].text, "12.65");
}

TEST_F(Aviator, SwitchingTheSoundOnInFlightPlaysTheTakeOffAgain) {
    countdown();
    flight(2, 5);
    manager.OnSoundToggleChanged(false);
    EXPECT_EQ(preferences.text("sound"), "");
    EXPECT_THAT(sound.playing, testing::Not(testing::Contains("plane-takeoff.wav")));
    manager.OnSoundToggleChanged(true);
    EXPECT_EQ(preferences.text("sound"), "on");
    EXPECT_EQ(sound.played.count("plane-takeoff.wav"), 2);

    // The clock has not moved, so the flight has time left by the local count; after the Blast
    // event the take-off stays silent all the same.
    sockets.receive("Blast", "2.00");
    manager.OnSoundToggleChanged(true);
    EXPECT_EQ(sound.played.count("plane-takeoff.wav"), 2);
    EXPECT_THAT(sound.played, testing::Contains("plane-crash.wav"));
}

TEST_F(Aviator, LeavingClosesTheTableAndGoesHome) {
    manager.Disconnect();
    EXPECT_TRUE(sockets.openNames().isEmpty());
    // The connection is gone at once, but the home page is looked for only after this time has
    // passed.
    clock.advance(2s);
    EXPECT_THAT(scenes.history, ElementsAre("HomePage.trelo"));
}

} // namespace
