/*
 * Plays one new player's whole visit against the sandbox server, from sign-up to logout, in a
 * single test. The steps share one device, one account and one ledger, so their order matters:
 * signing up gives the player id that the later sandbox calls use, and the KYC and bank forms come
 * before the withdrawal. Along the way the steps collect in one list what the log must not
 * contain, and the end of the test searches the whole log for it. Balances are compared with the
 * sandbox's ledger instead of fixed figures.
 */
#include "core/Settings.h"
#include "engine/Scenes.h"
#include "tests/driver/Journey.h"

#include <QRegularExpression>

namespace {

// Back and LudoExit tap a button of the game's own scene, while Home opens the lobby directly
// without tapping anything there.
enum class Leave { Back, LudoExit, Home };

/// A lobby tile, the scene it opens, a control that shows that the scene is live, and how it is left. A live
/// control that has text must show some: a timer or a table's row is drawn before its first figures come.
struct Game {
    const char* tile;
    const char* scene;
    const char* live;
    bool downloads; ///< Whether the first tap fetches a pack; some share one, and some need none.
    Leave leave = Leave::Back;
};

// In the lobby's order, except where a shared pack must come first.
const Game games[] = {
    {"tilePointRummy", "PointTable.trelo", "play0", true},
    {"tileTeenPatti", "TeenPattiTables.trelo", "play0", true},
    {"tileAndarBahar", "AndarBahar.trelo", "timerText", true},
    {"tileDragonTiger", "DragonTiger.trelo", "timerText", true},
    {"tileColourPrediction", "ColourWheel.trelo", "timerText", true},
    {"tileCrash", "Aviator.trelo", "rocket", true},
    {"tileSevenUpDown", "SevenUpDown.trelo", "timerText", true},
    {"tileBaccarat", "Baccarat.trelo", "timerText", true},
    {"tileJackpotTeenPatti", "JackpotTeenPatti.trelo", "timerText", true},
    {"tileHeadTail", "HeadTail.trelo", "timerText", true},
    {"tileRedBlack", "RedBlack.trelo", "timerText", true},
    {"tilePoolRummy", "Join_Table(Pool).trelo", "play0", false},
    {"tileTournamentRummy", "Select_Tournament", "tournamentRow0", false},
    {"tileRoulette", "Roulette.trelo", "countdown", true, Leave::Home},
    {"tileSlots", "Slot.trelo", "betButton", true},
    {"tileLudo", "MenuScene", "cashButton", false, Leave::LudoExit},
    {"tilePoker", "pokertable", "play0", false},
    {"tileAndarBaharPlus", "AndarBaharPlus.trelo", "timerText", true},
    {"tileColourPeriod", "ColourPeriod.trelo", "timer", true},
    {"tileRoulette2D", "Roulette2D.trelo", "countdown", false, Leave::Home},
    {"tileAnimalRoulette", "AnimalRoulette.trelo", "timerText", true},
    {"tileCarRoulette", "CarRoulette.trelo", "timerText", true},
    {"tileJhandiMunda", "JhandiMunda.trelo", "timerText", true},
    {"tileDealRummy", "Join_Table(Deal).trelo", "play0", false},
    {"tilePracticeRummy", "Rummy_13.trelo", "handCard", false},
};

struct WholeApp : Journey {
    bool hasText(const QString& name) { return find(name)->property("text").isValid(); }

    /// The lobby shows what the ledger holds.
    void expectLedgerShown() {
        // The ledger is read once and the screen is then polled against that text, so nothing may
        // book money while this waits. The match is exact, decimals included: a ledger of
        // "1180.00" must be shown as "₹1180.00".
        const QString ledger = sandbox.wallet(player);
        waitFor("the balance " + ledger, [&] { return textOf("wallet") == "₹" + ledger; });
    }

    void signUp() {
        launch();
        waitForScene("LoginRegister.trelo");
        tap("toSignUp");
        type("signUpName", "Asha Rao");
        type("signUpMobile", "9876543210");
        type("signUpPassword", "secret99");
        tap("getOtp");
        waitForItem("otpPanel");
        // The code is made on the server's side, so it can be asked for only after getOtp has been
        // tapped and the panel has come.
        const QString otp = sandbox.control("lastOtp", {{"mobile", "9876543210"}}).toString();
        secrets += otp;
        type("otpCode", otp);
        tap("verifyOtp");
        waitForToast("Registered Successfully");
        waitForScene("HomePage.trelo");
        // Credits, payouts and ledger lookups all name the player by this id, so an empty one
        // would make the rest of the journey meaningless.
        player.id = preferences->text("id");
        ASSERT_FALSE(player.id.isEmpty());
        secrets += preferences->text("token");
        tap("welcomePopUpClose");
        tap("dailyRewardsPopUpClose");
        waitUntilGone("dailyRewardsPopUpPanel");
        waitForText("Asha Rao");
    }

    void addCash() {
        tap("addCash");
        waitForItem("plan0");
        tap("plan0");
        tap("addCashButton");
        tap("payByGateway");
        // The order has to exist before the sandbox can approve it, and the intent sent to the
        // device is the sign that the app has got that far.
        waitFor("the payment app", [&] { return !device.intents.isEmpty(); });
        tap("addCashPopUpClose");
        waitUntilGone("addCashPopUpPanel");
        // Read before the approval, so that the comparison below shows that approving the deposit,
        // and not just asking for it, is what changes the ledger.
        const QString before = sandbox.wallet(player);
        sandbox.control("approveDeposit", {{"order", 1}});
        EXPECT_NE(sandbox.wallet(player), before);
        tap("walletButton");
        expectLedgerShown();
    }

    /// The identity and bank numbers that the withdrawal needs.
    void fillKycAndBank() {
        tap("playerCard");
        tap("openKyc");
        type("aadharNumber", "234567890123");
        pick("aadharPicture", pictureFile("aadhaar.png", Qt::red));
        type("panNumber", "BCDEF2345G");
        pick("panPicture", pictureFile("pan.png", Qt::blue));
        tap("submitKyc");
        waitForToast("KYC Submitted Successfully");
        // The next form is reached through the player card again, so this panel must be gone
        // before the card is tapped.
        waitUntilGone("kycPopUpPanel");

        tap("playerCard");
        tap("openBank");
        type("bankName", "State Bank");
        type("accountHolder", "Asha Rao");
        type("accountNumber", "345678901234");
        type("ifscCode", "HDFC0004321");
        pick("passbookPicture", pictureFile("passbook.png", Qt::green));
        tap("saveBank");
        waitForToast("Bank Details Updated");
        waitUntilGone("bankPopUpPanel");
        secrets << "234567890123" << "BCDEF2345G" << "345678901234" << "HDFC0004321";
    }

    /// What the journey typed or was given that no log line may hold.
    QStringList secrets{Settings::read(sandbox.settingsFile()).all["TokenLoginHeader"].toString(), "secret99",
                        "123456789012"};

    void playEveryGame() {
        // The rows run in one session, so a pack fetched for one game is still there for a later
        // one. Moving a row can therefore make its downloads flag, or another row's, wrong.
        for (const Game& game : games) {
            SCOPED_TRACE(game.scene);
            // A download toast left from the game before would otherwise satisfy the wait below at
            // once.
            toasts.clear();
            // The first tap only fetches the pack and must leave the player in the lobby; the tap
            // after this block is the one that opens the scene.
            if (game.downloads) {
                tap(game.tile);
                waitForToast("Download Successfully...");
                EXPECT_EQ(Scenes::Instance->current(), "HomePage.trelo");
            }
            tap(game.tile);
            waitForScene(game.scene);
            waitFor(QString(game.scene) + " live by its " + game.live, [&] {
                // The order of the tests matters: hasText uses what find returns without a null
                // check, so shows has to come first. A control with no text property, such as a
                // picture, counts as live once it is shown.
                return shows(game.live) && (!hasText(game.live) || !textOf(game.live).isEmpty());
            });
            switch (game.leave) {
            case Leave::Back: tap("back"); break;
            case Leave::LudoExit: tap("ludoExit"); break;
            case Leave::Home: open("HomePage.trelo"); break;
            }
            waitForScene("HomePage.trelo");
        }
    }

    void withdraw() {
        // Only winnings can be withdrawn, so the ledger books some, as a won round would.
        sandbox.control("credit", {{"id", player.id}, {"amount", "300"}});
        sandbox.control("setPayout", {{"id", player.id}, {"bank", "123456789012"}});
        tap("walletButton");
        expectLedgerShown();
        // Taken after the credit of 300 has been booked and shown, so that the withdrawal is the
        // only change between this figure and the one compared with it.
        const double before = sandbox.wallet(player).toDouble();
        tap("withdraw");
        waitForItem("redeem2");
        EXPECT_EQ(textOf("redeem2"), "₹100");
        tap("redeem2");
        waitForToast("Withdraw Request Submitted");
        waitUntilGone("withdrawPopUpPanel");
        // The sandbox plays the operator who approves the first request. The ledger is checked
        // after that, and must then be down by exactly the 100 that redeem2 offered.
        sandbox.control("settleWithdrawal", {{"request", 1}, {"approve", true}});
        EXPECT_EQ(sandbox.wallet(player).toDouble(), before - 100);
        tap("walletButton");
        expectLedgerShown();
    }
};

TEST_F(WholeApp, ANewPlayerSignsUpPaysInVisitsEveryGameCashesOutAndLogsOutLeavingNoSecretInTheLog) {
    signUp();
    addCash();
    fillKycAndBank();
    playEveryGame();
    withdraw();
    tap("settingsButton");
    tap("logout");
    waitForScene("LoginRegister.trelo");
    EXPECT_FALSE(preferences->has("id"));

    // The OTP has four digits, so only a whole word counts.
    ASSERT_EQ(secrets.size(), 9);
    // The nine are the three that the list starts with, the OTP and the token from signing up, and
    // the four numbers from the KYC and bank forms. The count catches a step that stopped before
    // adding its own.
    for (const QString& secret : secrets) {
        // An empty secret would turn the pattern below into one that matches between any two
        // characters that are not letters or digits, so a missing value must stop the test here.
        ASSERT_GE(secret.size(), 4);
        // The lookarounds refuse a letter or digit on either side: an OTP of 4821 is found in
        // "otp=4821" but not in "1748213". Escaping keeps any punctuation in a token literal.
        const QRegularExpression word("(?<![0-9A-Za-z])" + QRegularExpression::escape(secret) +
                                      "(?![0-9A-Za-z])");
        EXPECT_THAT(log.all.filter(word), testing::IsEmpty()) << secret;
    }
}

} // namespace
