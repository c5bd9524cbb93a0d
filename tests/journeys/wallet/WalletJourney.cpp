#include "tests/driver/Journey.h"

#include <QImage>
#include <QProcess>

namespace {

using testing::ElementsAre;

struct Wallet : Journey {
    /// A file for the gallery to hand over.
    QString pictureFile(const QString& name) {
        QImage picture(48, 32, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const QString path = dataFolder.filePath(name);
        picture.save(path, "png");
        return path;
    }

    void pick(const QString& upload, const QString& path) {
        device.galleryPick = path;
        tap(upload);
        advance(0.2s);
    }

    void openAddCash() {
        tap("addCash");
        waitForItem("plan5");
        advance(0.4s);
    }

    void closeAddCash() {
        tap("addCashPopUpClose");
        waitUntilGone("addCashPopUpPanel");
    }

    void approve(int order, QJsonObject changes = {}) {
        changes["order"] = order;
        sandbox.control("approveDeposit", changes);
    }

    /// The lobby shows the balance that the server sent.
    void expectBalance(const QString& wallet) {
        waitFor("the balance " + wallet, [&] { return textOf("wallet") == "₹" + wallet; });
    }

    /// What zbarimg reads in the item's part of the screen.
    QString decode(const QString& name) {
        QQuickItem* item = waitForItem(name);
        const QRectF bounds = item->mapRectToScene(item->boundingRect());
        const QImage shot = screenshot();
        const qreal scale = shot.width() / window().width();
        const QString path = dataFolder.filePath(name + ".png");
        shot.copy(QRectF(bounds.topLeft() * scale, bounds.size() * scale).toRect()).save(path);
        QProcess zbar;
        zbar.start("zbarimg", {"--raw", "-q", path});
        EXPECT_TRUE(zbar.waitForFinished(30'000));
        return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
    }
};

TEST_F(Wallet, APlanPaidThroughTheGatewayIsCreditedOnceApproved) {
    enterLobby(500);
    openAddCash();
    EXPECT_EQ(textOf("addCashBalance"), "₹500.00");
    EXPECT_EQ(find("plan0")->property("text").toString(), "₹100, 5% bonus");
    picture("plans");
    tap("plan3");
    EXPECT_EQ(textOf("summaryTotal"), "₹1120");
    EXPECT_EQ(textOf("summaryBonusValue"), "+ ₹120");
    EXPECT_EQ(textOf("addCashButton"), "Add ₹1000");
    advance(0.4s);
    picture("plan-chosen");
    tap("addCashButton");
    waitForItem("payByGateway");
    advance(0.4s);
    picture("payment-methods");
    tap("payByGateway");
    waitFor("the payment app", [&] { return !device.intents.isEmpty(); });
    const auto order = sandbox.calls("api/Plan/Place_Order_Upi_Gateway").last();
    EXPECT_THAT(order.fieldNames(), ElementsAre("user_id", "token", "plan_id", "amount"));
    EXPECT_EQ(order.field("plan_id"), "4");
    EXPECT_EQ(order.field("amount"), "1000");
    EXPECT_TRUE(device.intents.first().startsWith("upi://pay?pa=parlour.pay@okplay&pn=Parlour&am=1000.00"));

    // The page changes no balance of its own: the server credits the order once it is paid.
    closeAddCash();
    expectBalance("500.00");
    approve(1);
    openAddCash();
    closeAddCash();
    expectBalance("1620.00");

    openAddCash();
    tap("addCashTabs1");
    waitForText("Success");
    picture("purchases");
    EXPECT_TRUE(sees("#1"));
}

TEST_F(Wallet, APaymentAddressThatOpensNoPaymentAppIsRefused) {
    enterLobby();
    sandbox.answer(
        "api/Plan/Place_Order_Upi_Gateway", 200,
        R"json({"code":200,"message":"Success","order_id":5,"intentData":"javascript:alert(1)"})json");
    openAddCash();
    tap("plan0");
    tap("addCashButton");
    tap("payByGateway");
    waitFor("the refusal", [&] { return log.has("Refused to open a payment address"); });
    EXPECT_TRUE(device.intents.isEmpty());
    EXPECT_TRUE(find("payByGateway")->isEnabled());
}

TEST_F(Wallet, ACustomAmountIsPaidByHandWithItsReferenceAndScreenshot) {
    enterLobby(200);
    openAddCash();
    type("customAmount", "0");
    tap("addCashButton");
    waitForToast("Please enter a number greater than 0");
    type("customAmount", "750");
    tap("addCashButton");
    waitForItem("payManual");
    // The crypto routes take only a plan's amount.
    EXPECT_FALSE(find("payUsdt")->isEnabled());
    EXPECT_FALSE(find("payCrypto")->isEnabled());
    tap("payManual");
    waitForItem("manualPopUp");
    waitFor("the payee's QR picture",
            [&] { return !find("payeeQr")->findChild<QQuickItem*>()->property("empty").toBool(); });
    EXPECT_EQ(textOf("upiId"), "parlour.pay@okplay");
    tap("copyUpi");
    waitForToast("UPI Copied");
    EXPECT_EQ(device.copied, "parlour.pay@okplay");

    tap("submitManual");
    waitForToast("Please enter UTR Address");
    type("manualUtr", "412345678901");
    tap("submitManual");
    waitForToast("Please upload the Screen Shot of your payment");
    pick("manualScreenshot", "");
    tap("submitManual");
    waitForToast("Please upload the Screen Shot of your payment");
    pick("manualScreenshot", pictureFile("paid.png"));
    picture("manual");
    tap("submitManual");
    waitForToast("Payment Request Submitted");
    waitUntilGone("manualPopUpPanel");
    const auto call = sandbox.calls("api/Plan/addcash").last();
    EXPECT_THAT(call.fieldNames(), ElementsAre("user_id", "token", "utr", "price", "ss_image", "type"));
    EXPECT_EQ(call.field("utr"), "412345678901");
    EXPECT_EQ(call.field("price"), "750");
    EXPECT_EQ(call.field("type"), "0");
    EXPECT_TRUE(call.field("ss_image").startsWith("iVBOR"));

    // The sent screenshot went with its preview: a second payment needs a picture of its own.
    tap("addCashButton");
    tap("payManual");
    waitForItem("manualPopUp");
    type("manualUtr", "412345678902");
    tap("submitManual");
    waitForToast("Please upload the Screen Shot of your payment");
    tap("manualPopUpClose");
    waitUntilGone("manualPopUpPanel");

    // A new payee's id never shows beside the old payee's picture, even while the new one is on its way.
    sandbox.control("setPayee", {{"upi_id", "second.payee@okplay"}, {"qr_image", "usdt-qr.png"}});
    sandbox.hold("uploads/images/usdt-qr.png");
    tap("addCashButton");
    tap("payManual");
    waitForText("second.payee@okplay");
    EXPECT_TRUE(find("payeeQr")->findChild<QQuickItem*>()->property("empty").toBool());
    picture("new-payee");
    sandbox.release();
    waitFor("the new payee's picture",
            [&] { return !find("payeeQr")->findChild<QQuickItem*>()->property("empty").toBool(); });
    tap("manualPopUpClose");
    waitUntilGone("manualPopUpPanel");

    approve(1);
    closeAddCash();
    expectBalance("950.00");
}

TEST_F(Wallet, USDTAndACryptoOrderTakeThePlansAmount) {
    enterLobby(100);
    openAddCash();
    tap("plan2");
    tap("addCashButton");
    tap("payUsdt");
    waitForItem("usdtPopUp");
    waitForText("TPLAYxSandboxUsdt7Qm3vXk9Ld2Rw");
    EXPECT_EQ(textOf("usdtAmount"), "Please Pay 05.99");
    type("usdtReference", "0xfeed");
    pick("usdtScreenshot", pictureFile("usdt.png"));
    picture("usdt");
    tap("submitUsdt");
    waitForToast("Payment Request Submitted, Thank you for the purchase");
    waitUntilGone("usdtPopUpPanel");
    const auto report = sandbox.calls("api/Plan/addcash").last();
    EXPECT_THAT(report.fieldNames(), ElementsAre("utr", "user_id", "price", "ss_image", "token", "type"));
    EXPECT_EQ(report.field("price"), "500");
    EXPECT_EQ(report.field("type"), "USDT");
    EXPECT_FALSE(report.field("ss_image").isEmpty());

    // The screenshot went with its preview, so a second report cannot carry it unseen.
    tap("addCashButton");
    tap("payUsdt");
    waitForText("TPLAYxSandboxUsdt7Qm3vXk9Ld2Rw");
    type("usdtReference", "0xbeef");
    tap("submitUsdt");
    waitForToast("Invalid Image");
    waitUntilGone("usdtPopUpPanel");
    EXPECT_EQ(sandbox.calls("api/Plan/addcash").last().field("ss_image"), "");

    tap("addCashButton");
    tap("payCrypto");
    waitForItem("cryptoAddress");
    advance(0.5s);
    const QString address = "TPLAYcrypto0002Order" + player.id;
    EXPECT_EQ(textOf("cryptoAddress"), address);
    EXPECT_EQ(textOf("payNow"), "Pay now 5.99 usdttrc20");
    const auto order = sandbox.calls("api/Plan/Place_Order_NowPayment").last();
    EXPECT_EQ(order.field("amount"), "500");
    EXPECT_EQ(order.field("coin"), "550");
    picture("crypto");
    EXPECT_EQ(decode("cryptoQr"), address);
    tap("cryptoPopUpClose");
    waitUntilGone("cryptoPopUpPanel");

    approve(1);
    approve(2);
    closeAddCash();
    expectBalance("1150.00");
}

TEST_F(Wallet, ARefusedCryptoOrderLeavesNoWaitBehind) {
    enterLobby();
    sandbox.refuse("api/Plan/Place_Order_NowPayment", 406, "Crypto is resting today");
    openAddCash();
    tap("plan0");
    tap("addCashButton");
    tap("payCrypto");
    waitForToast("Crypto is resting today");
    advance(0.4s);
    picture("crypto-refused");
    EXPECT_FALSE(find("cryptoPopUp")->property("manager").value<QObject*>()->property("loading").toBool());
    EXPECT_FALSE(shows("copyCryptoAddress"));
}

TEST_F(Wallet, ACryptoOrderThatFailsOnTheWayLeavesNoWaitBehind) {
    enterLobby();
    sandbox.drop("api/Plan/Place_Order_NowPayment");
    openAddCash();
    tap("plan0");
    tap("addCashButton");
    tap("payCrypto");
    waitFor("the failure", [&] { return log.has("Error: "); });
    EXPECT_FALSE(find("cryptoPopUp")->property("manager").value<QObject*>()->property("loading").toBool());
    EXPECT_FALSE(shows("copyCryptoAddress"));
}

TEST_F(Wallet, MalformedRepliesAreLoggedAndSkipped) {
    enterLobby();
    sandbox.answer("api/plan", 200, "<html>busy</html>");
    sandbox.answer("api/User/getStatement", 200, R"({"code":200,"statement":"none"})");
    sandbox.answer("api/User/aviator_myHistory", 200, R"({"code":200,"game_data":[{"amount":"5"}]})");
    tap("addCash");
    waitForText("No plans are offered just now");
    EXPECT_FALSE(find("addCashButton")->isEnabled());
    closeAddCash();
    tap("footerStatement");
    waitFor("the statement's warning", [&] { return log.has("No statements available."); });
    EXPECT_TRUE(sees("No movements yet"));
    tap("statementPopUpClose");
    waitUntilGone("statementPopUpPanel");
    // A row without a time ends the table before it.
    tap("footerHistory");
    waitFor("the history's error", [&] { return log.has("Not a server time"); });
    EXPECT_TRUE(sees("No bets in this game yet"));
}

TEST_F(Wallet, AnAgentTakesTheProofOfAPayment) {
    enterLobby(100);
    openAddCash();
    type("customAmount", "300");
    tap("addCashButton");
    tap("payAgent");
    waitForItem("agent1");
    picture("agents");
    tap("agent0");
    waitForItem("agentProof");
    waitFor("the first agent's QR picture",
            [&] { return !find("agentQr")->findChild<QQuickItem*>()->property("empty").toBool(); });
    tap("agentProofClose");
    waitUntilGone("agentProofPanel");
    // While the next agent's picture is on its way, the first agent's is gone.
    sandbox.hold("uploads/banner/agent-ravi.png");
    tap("agent1");
    waitForItem("agentProof");
    EXPECT_TRUE(find("agentQr")->findChild<QQuickItem*>()->property("empty").toBool());
    sandbox.release();
    waitFor("the second agent's QR picture",
            [&] { return !find("agentQr")->findChild<QQuickItem*>()->property("empty").toBool(); });
    tap("submitAgentProof");
    waitForToast("Please enter UTR Address");
    type("agentUtr", "998877");
    tap("submitAgentProof");
    waitForToast("Please upload the Screen Shot of your payment");
    pick("agentScreenshot", pictureFile("agent.png"));
    advance(0.4s);
    picture("agent-proof");
    tap("submitAgentProof");
    waitForToast("Payment Proof Submitted");
    const auto proof = sandbox.calls("api/User/addPaymentProof").last();
    EXPECT_THAT(proof.fieldNames(), ElementsAre("user_id", "token", "txn_id", "agent_id", "image"));
    EXPECT_EQ(proof.field("agent_id"), "9");
    EXPECT_EQ(textOf("agentUtr"), "");
    advance(1s);
    EXPECT_TRUE(shows("agentProofPanel"));
    waitUntilGone("agentProofPanel", 3s);

    sandbox.control("setAgents", {{"rows", QJsonArray()}});
    tap("agentPopUpClose");
    waitUntilGone("agentPopUpPanel");
    tap("addCashButton");
    tap("payAgent");
    waitForText("No agent is assigned to you yet");
    tap("agentPopUpClose");
    waitUntilGone("agentPopUpPanel");

    approve(1, {{"coin", 300}});
    closeAddCash();
    expectBalance("400.00");
}

TEST_F(Wallet, WithdrawalsAreAcceptedOrRefusedAndLogged) {
    enterLobby(100);
    sandbox.control("credit", {{"id", player.id}, {"amount", "800"}});
    sandbox.control("setPayout", {{"id", player.id}, {"bank", "123456789012"}});
    tap("walletButton");
    expectBalance("900.00");

    tap("withdraw");
    waitForItem("redeem2");
    advance(0.4s);
    EXPECT_EQ(textOf("redeem0"), "₹1000");
    EXPECT_EQ(textOf("redeem2"), "₹100");
    EXPECT_EQ(textOf("withdrawWinning"), "₹800.00");
    picture("withdraw");
    tap("redeem1");
    waitForToast("Withdraw Request Submitted");
    waitUntilGone("withdrawPopUpPanel");
    EXPECT_EQ(sandbox.calls("api/Redeem/Withdraw").last().field("type"), "0");
    EXPECT_EQ(sandbox.calls("api/Redeem/Withdraw").last().field("redeem_id"), "2");
    expectBalance("400.00");

    // Without a crypto wallet the server refuses, and the page closes all the same.
    tap("withdraw");
    tap("withdrawButton");
    waitForToast("Please enter amount");
    EXPECT_TRUE(sandbox.calls("api/Redeem/Withdraw_custom").isEmpty());
    type("withdrawAmount", "200");
    tap("payout1");
    tap("withdrawButton");
    waitForToast("Please add your crypto wallet first");
    waitUntilGone("withdrawPopUpPanel");
    EXPECT_EQ(sandbox.calls("api/Redeem/Withdraw_custom").last().field("type"), "1");
    expectBalance("400.00");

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
    picture("statement");
    EXPECT_TRUE(sees("(+250.5)") && sees("(-100)") && sees("(+100)") && sees("(+105)"));
    EXPECT_TRUE(sees("Add Cash") && sees("₹455.50"));
    const QQuickItem* rows = find("statementRows");
    EXPECT_EQ(rows->property("count").toInt(), 4);
    tap("statementPopUpClose");
    waitUntilGone("statementPopUpPanel");
    tap("footerStatement");
    waitForText("Dragon Tiger");
    EXPECT_EQ(find("statementRows")->property("count").toInt(), 4);
}

TEST_F(Wallet, EveryHistoryTabShowsItsGame) {
    enterLobby();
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
        EXPECT_EQ(shows("colourPeriods"), tabs[index] == "Color Prediction Vertical");
    }

    // A reply that a newer tap overtook is dropped.
    sandbox.delay("api/User/wallet_history_dragon", 3s);
    tap("historyTabs" + QString::number(tabs.indexOf("Dragon vs Tiger")));
    tap("historyTabs" + QString::number(tabs.indexOf("Aviator")));
    waitForText("38 (2)");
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
    waitForText("19 (0)");
    auto* list = find("historyRows")->property("view").value<QQuickItem*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->property("count").toInt(), 10'000);
    const auto made = [&] { return list->property("contentItem").value<QQuickItem*>()->childItems().size(); };
    EXPECT_LT(made(), 40);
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
    type("ticketDescription", "   ");
    tap("sendTicket");
    waitForToast("Please Enter Description and Screenshot");
    type("ticketDescription", "My deposit has not arrived");
    tap("sendTicket");
    waitForToast("Please upload Screenshot");
    pick("ticketScreenshot", "");
    tap("sendTicket");
    waitForToast("Please upload Screenshot");
    pick("ticketScreenshot", pictureFile("ticket.png"));
    tap("ticketCategory2");
    picture("ticket-form");
    tap("sendTicket");
    waitForToast("Ticket Created Successfully");
    waitUntilGone("ticketFormPanel");
    const auto call = sandbox.calls("api/User/createTicket").last();
    EXPECT_THAT(call.fieldNames(), ElementsAre("user_id", "token", "description", "category"));
    EXPECT_EQ(call.field("category"), "3");
    waitForText("My deposit has not arrived");
    EXPECT_TRUE(sees("Pending") && sees("Others"));
    picture("tickets");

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
    sandbox.control("addReferral", {{"id", player.id}, {"name", "Kabir Shah"}, {"coin", "25"}});
    tap("reloadReferrals");
    waitForText("Kabir Shah");
    EXPECT_TRUE(sees("₹25"));
    picture("referrals");
}

} // namespace
