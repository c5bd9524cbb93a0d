/*
 * Plays the wallet's pop-ups against a sandbox server: add cash, withdrawal, statement, bet
 * history, support tickets and referrals. Each test enters the lobby, sets the server's side
 * through the sandbox, taps through a pop-up and checks what the screen shows and, in places, the
 * request sent or the line logged. Balances come from the server, so an expected amount follows
 * from the credits and withdrawals before it. Where a test closes a pop-up by its button, it waits
 * for the panel to go before it taps what lies behind.
 */
#include "tests/journeys/wallet/WalletJourney.h"

namespace {

using testing::ElementsAre;
using Wallet = WalletJourney;

TEST_F(Wallet, MalformedRepliesAreLoggedAndSkipped) {
    enterLobby();
    // Each reply has status 200 and is bad at another depth: the first is not JSON at all, the
    // second has a string for its statement, the third is well formed but its row lacks a time.
    // They are set before the taps that ask for them.
    sandbox.answer("api/plan", 200, "<html>busy</html>");
    sandbox.answer("api/User/getStatement", 200, R"({"code":200,"statement":"none"})");
    sandbox.answer("api/User/aviator_myHistory", 200, R"({"code":200,"game_data":[{"amount":"5"}]})");
    tap("addCash");
    waitForText("No plans are offered just now");
    EXPECT_FALSE(find("addCashButton")->isEnabled());
    closeAddCash();
    // The pages may still be coming, a few frames at a time, when their replies have come.
    tap("footerStatement");
    // The log line proves that the bad reply was noticed, and the text after it that the page
    // still falls back to its empty state.
    waitFor("the statement's warning", [&] { return log.has("No statements available."); });
    waitForText("No movements yet");
    tap("statementPopUpClose");
    waitUntilGone("statementPopUpPanel");
    // A row without a time ends the table before it.
    tap("footerHistory");
    waitFor("the history's error", [&] { return log.has("Not a server time"); });
    waitForText("No bets in this game yet");
}

TEST_F(Wallet, WithdrawalsAreAcceptedOrRefusedAndLogged) {
    enterLobby(100);
    sandbox.control("credit", {{"id", player.id}, {"amount", "800"}});
    // The first withdrawal needs a payout account on file. Only a bank is set here, and the crypto
    // refusal further down depends on that.
    sandbox.control("setPayout", {{"id", player.id}, {"bank", "123456789012"}});
    tap("walletButton");
    // 100 from entering the lobby plus the credited 800.
    expectBalance("900.00");

    tap("withdraw");
    waitForItem("redeem2");
    advance(0.4s);
    EXPECT_EQ(textOf("redeem0"), "₹1000");
    EXPECT_EQ(textOf("redeem2"), "₹100");
    // The credited 800 counts as winnings and the opening 100 does not, though the balance is 900.
    EXPECT_EQ(textOf("withdrawWinning"), "₹800.00");
    picture("withdraw");
    tap("redeem1");
    waitForToast("Withdraw Request Submitted");
    waitUntilGone("withdrawPopUpPanel");
    // No payout was tapped, so the type is 0; payout1 makes it 1 further down. The buttons count
    // from 0 and the redeem ids from 1, so redeem1 sends id 2. It is worth 500, which takes the
    // balance from 900 to 400.
    EXPECT_EQ(sandbox.calls("api/Redeem/Withdraw").last().field("type"), "0");
    EXPECT_EQ(sandbox.calls("api/Redeem/Withdraw").last().field("redeem_id"), "2");
    expectBalance("400.00");

    // Without a crypto wallet the server refuses, and the page closes all the same.
    tap("withdraw");
    tap("withdrawButton");
    waitForToast("Please enter amount");
    // Both texts get past the check for an empty field, so they must be caught by their value; the
    // second shows that a longer run of zeros is still zero.
    for (const char* nothing : {"0", "0000000"}) {
        type("withdrawAmount", nothing);
        tap("withdrawButton");
        waitForToast("Please enter a number greater than 0");
    }
    // The message shows inside the pop-up, in its head beside the tabs, not across its frame at the foot.
    EXPECT_THAT(framesCrossed("toast"), testing::IsEmpty());
    EXPECT_THAT(buttonsUnder("toast", "withdrawPopUpPanel"), testing::IsEmpty());
    picture("no-amount");
    // The empty amount and the two zeros were stopped in the app, without a request.
    EXPECT_TRUE(sandbox.calls("api/Redeem/Withdraw_custom").isEmpty());
    type("withdrawAmount", "200");
    tap("payout1");
    tap("withdrawButton");
    waitForToast("Please add your crypto wallet first");
    waitUntilGone("withdrawPopUpPanel");
    EXPECT_EQ(sandbox.calls("api/Redeem/Withdraw_custom").last().field("type"), "1");
    // The refused 200 is not taken off: the balance stays where the first withdrawal left it.
    expectBalance("400.00");

    // Request 1 is the accepted withdrawal of 500. Rejecting it gives the money back, 400 + 500 =
    // 900, which the lobby is checked for after another tap on the wallet button.
    sandbox.control("settleWithdrawal", {{"request", 1}, {"approve", false}});
    tap("withdraw");
    tap("withdrawTabs1");
    waitForText("Reject");
    picture("withdrawals");
    EXPECT_TRUE(sees("₹500"));
    tap("withdrawPopUpClose");
    waitUntilGone("withdrawPopUpPanel");
    tap("walletButton");
    expectBalance("900.00");
}

TEST_F(Wallet, TheStatementListsEveryMovement) {
    enterLobby(100);
    openAddCash();
    tap("plan0");
    tap("addCashButton");
    tap("payByGateway");
    // The approval names order 1, so it has to wait until the tap on the gateway has led to a
    // payment intent.
    waitFor("the payment app", [&] { return !device.intents.isEmpty(); });
    approve(1);
    closeAddCash();
    sandbox.control("credit", {{"id", player.id}, {"amount", "250.5"}, {"source", "Dragon Tiger"}});
    sandbox.control("setPayout", {{"id", player.id}, {"bank", "123456789012"}});
    tap("withdraw");
    tap("redeem2");
    waitForToast("Withdraw Request Submitted");

    tap("footerStatement");
    waitForText("Dragon Tiger");
    advance(0.4s);
    EXPECT_THAT(framesCrossed("toast"), testing::IsEmpty());
    picture("statement");
    EXPECT_TRUE(sees("(+250.5)") && sees("(-100)") && sees("(+100)") && sees("(+105)"));
    EXPECT_TRUE(sees("Add Cash") && sees("₹455.50"));
    const QQuickItem* rows = find("statementRows");
    // One row for each of the four signed amounts above.
    EXPECT_EQ(rows->property("count").toInt(), 4);
    tap("statementPopUpClose");
    waitUntilGone("statementPopUpPanel");
    tap("footerStatement");
    waitForText("Dragon Tiger");
    // Opening the statement again must replace its rows: if they were appended to the old ones,
    // the count would be 8.
    EXPECT_EQ(find("statementRows")->property("count").toInt(), 4);
}

TEST_F(Wallet, EveryHistoryTabShowsItsGame) {
    enterLobby();
    // The games name the same figures differently: the commission comes as comission_amount,
    // commission_amount or admin_commission, the winnings as user_amount or winning_amount. Each
    // tab must still read them as winnings with the commission in brackets, so the pool row shows
    // 120 (6).
    const std::pair<const char*, QJsonObject> rows[] = {
        {"aviator_myHistory", {{"amount", "20"}, {"user_amount", "38"}, {"comission_amount", "2"}}},
        {"wallet_history_dragon", {{"amount", "50"}, {"user_amount", "95"}, {"comission_amount", "5"}}},
        {"wallet_history_rummy_pool",
         {{"game_id", "T-88"}, {"user_amount", "120"}, {"commission_amount", "6"}}},
        {"teenpatti_gamelog_history",
         {{"invest", "40"}, {"winning_amount", "70"}, {"admin_commission", "3"}}},
    };
    for (const auto& [history, row] : rows)
        sandbox.control("appendHistory", {{"id", player.id}, {"history", history}, {"row", row}});

    tap("footerHistory");
    waitForText("38 (2)");
    EXPECT_EQ(textOf("historyTitle"), "Aviator");
    // The pop-up is still growing when its rows arrive.
    advance(500ms);
    picture("history");
    const QStringList tabs = find("historyTabs")->property("model").toStringList();
    ASSERT_EQ(tabs.size(), 20);
    for (int index = 0; index < tabs.size(); ++index) {
        tap("historyTabs" + QString::number(index));
        // Both conditions are needed. The title alone could match before the rows have come, and
        // loading alone could still be false from the tab before.
        waitFor("the table of " + tabs[index], [&] {
            const QVariant loading = find("historyRows")->property("loading");
            return textOf("historyTitle") == tabs[index] && !loading.toBool();
        });
        if (tabs[index] == "Dragon vs Tiger")
            EXPECT_TRUE(sees("95 (5)"));
        if (tabs[index] == "Teen Patti")
            EXPECT_TRUE(sees("70 (3)"));
        if (tabs[index] == "Pool Rummy") {
            EXPECT_TRUE(sees("Table ID") && sees("T-88") && sees("120 (6)"));
            picture("history-pool");
        }
        if (tabs[index] == "Jhandi Munda")
            EXPECT_TRUE(sees("No bets in this game yet"));
        // Checked on every tab, so the periods must also disappear again once their own tab is
        // left.
        EXPECT_EQ(shows("colourPeriods"), tabs[index] == "Color Prediction Vertical");
    }

    // A reply that a newer tap overtook is dropped.
    sandbox.delay("api/User/wallet_history_dragon", 3s);
    tap("historyTabs" + QString::number(tabs.indexOf("Dragon vs Tiger")));
    tap("historyTabs" + QString::number(tabs.indexOf("Aviator")));
    waitForText("38 (2)");
    // Longer than the 3 seconds by which the Dragon vs Tiger reply is held back, so that reply has
    // had time to come in and do harm before the table is checked.
    advance(4s);
    EXPECT_EQ(textOf("historyTitle"), "Aviator");
    EXPECT_FALSE(sees("95 (5)"));
}

TEST_F(Wallet, TenThousandHistoryRowsMakeOnlyThoseInView) {
    enterLobby();
    sandbox.control("fillHistory", {{"id", player.id},
                                    {"history", "aviator_myHistory"},
                                    {"count", 10'000},
                                    {"row", QJsonObject{{"amount", "10"}, {"user_amount", "19"}}}});
    tap("footerHistory");
    // The filled rows carry no commission, which shows as 0.
    waitForText("19 (0)");
    auto* list = find("historyRows")->property("view").value<QQuickItem*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->property("count").toInt(), 10'000);
    // Counts the items that exist under the list's content, as opposed to count, which is the
    // number of rows in the model.
    const auto made = [&] { return list->property("contentItem").value<QQuickItem*>()->childItems().size(); };
    EXPECT_LT(made(), 40);
    // The largest scroll offset that still fills the view, which brings the last row on screen.
    // The limit of 40 is checked again there, because rows left behind by the jump must not pile
    // up.
    list->setProperty("contentY", list->property("contentHeight").toDouble() - list->height());
    waitForText("10000");
    EXPECT_LT(made(), 40);
    advance(0.3s);
    picture("history-end");
}

TEST_F(Wallet, ATicketNeedsADescriptionAndAPickedScreenshot) {
    enterLobby();
    tap("footerSupport");
    waitForText("No tickets yet");
    tap("newTicket");
    waitForItem("ticketForm");
    tap("sendTicket");
    waitForToast("Please Enter Description and Screenshot");
    // A description of blanks counts as none, so the message still asks for both.
    type("ticketDescription", "   ");
    tap("sendTicket");
    waitForToast("Please Enter Description and Screenshot");
    type("ticketDescription", "My deposit has not arrived");
    tap("sendTicket");
    waitForToast("Please upload Screenshot");
    // An empty pick stands for a picker closed without a choice, and must leave the form without a
    // screenshot.
    pick("ticketScreenshot", "");
    tap("sendTicket");
    waitForToast("Please upload Screenshot");
    // Clear of the frames of both the list and the form over it.
    EXPECT_THAT(framesCrossed("toast"), testing::IsEmpty());
    EXPECT_THAT(buttonsUnder("toast", "ticketFormPanel"), testing::IsEmpty());
    pick("ticketScreenshot", pictureFile("ticket.png"));
    tap("ticketCategory2");
    picture("ticket-form");
    tap("sendTicket");
    waitForToast("Ticket Created Successfully");
    waitUntilGone("ticketFormPanel");
    // In the list's head, between its title and the button that opens a new ticket.
    EXPECT_THAT(framesCrossed("toast"), testing::IsEmpty());
    EXPECT_THAT(buttonsUnder("toast", "supportPopUpPanel"), testing::IsEmpty());
    const auto call = sandbox.calls("api/User/createTicket").last();
    // ElementsAre checks the order of the fields as well as their names. The screenshot is not
    // among these fields.
    EXPECT_THAT(call.fieldNames(), ElementsAre("user_id", "token", "description", "category"));
    // The categories count from 0 on the screen and from 1 in the request, so ticketCategory2
    // sends 3.
    EXPECT_EQ(call.field("category"), "3");
    waitForText("My deposit has not arrived");
    EXPECT_TRUE(sees("Pending") && sees("Others"));
    picture("tickets");

    // The status changes while the list is open, so the pop-up is closed and opened again to fetch
    // it: status 2 reads as Resolved.
    sandbox.control("answerTicket", {{"ticket", 1}, {"status", 2}});
    tap("supportPopUpClose");
    waitUntilGone("supportPopUpPanel");
    tap("footerSupport");
    waitForText("Resolved");
}

TEST_F(Wallet, ReferralEarningsListTheFriendsWhoJoined) {
    enterLobby();
    tap("footerRefer");
    waitForText("Invite friends");
    // The friend is added after the page has opened, so it takes the tap on reload to bring the
    // name in.
    sandbox.control("addReferral", {{"id", player.id}, {"name", "Kabir Shah"}, {"coin", "25"}});
    tap("reloadReferrals");
    waitForText("Kabir Shah");
    EXPECT_TRUE(sees("₹25"));
    picture("referrals");
}

} // namespace
